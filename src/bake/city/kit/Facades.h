#pragma once

#include "bake/city/kit/Building.h"

namespace bake::city {

/// The four walls, with their mouldings and a prop in every bay that a neighbour does not hide.
void RaiseFacades(Site& site);

}  // namespace bake::city
