#pragma once

#include "engine/scene/Component.h"

/// Schedules the comeback gifts.
// TODO(#14)
class Gifts : public engine::Component {};
