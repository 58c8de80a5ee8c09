#pragma once

#include "engine/scene/Component.h"

// TODO(#15)
class PVPKillerArrow : public engine::Component {};
