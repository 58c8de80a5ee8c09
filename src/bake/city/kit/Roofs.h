#pragma once

#include "bake/city/kit/Building.h"

namespace bake::city {

/// The cornice, one of the style's roofs, and what stands on it.
void RaiseRoof(Site& site);

}  // namespace bake::city
