#pragma once

#include "game/people/Person.h"

namespace Wanted {

/// A most-wanted target hiding in a mission's crowd.
// TODO(#14)
class WantedPerson : public ::Person::Person {};

}  // namespace Wanted
