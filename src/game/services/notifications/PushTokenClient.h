#pragma once

#include "engine/scene/Component.h"

/// Registers the device for pushes.
// TODO(#13)
class PushTokenClient : public engine::Component {};
