#pragma once

#include "engine/scene/Component.h"

// TODO(#15)
class PVPKillerName : public engine::Component {};
