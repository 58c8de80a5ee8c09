#pragma once

#include "engine/scene/Component.h"

/// Tells a developer's own device; none is named.
class IsMe : public engine::Component {
public:
    static bool JudgeMe() { return false; }
};
