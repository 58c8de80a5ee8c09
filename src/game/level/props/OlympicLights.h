#pragma once

#include "engine/scene/Component.h"

// TODO(#10)
class OlympicLights : public engine::Component {};
