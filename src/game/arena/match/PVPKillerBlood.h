#pragma once

#include "engine/scene/Component.h"

// TODO(#15)
class PVPKillerBlood : public engine::Component {};
