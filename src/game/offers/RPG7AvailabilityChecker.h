#pragma once

#include "engine/scene/Component.h"

/// Decides when the launcher is on sale.
// TODO(#13)
class RPG7AvailabilityChecker : public engine::Component {};
