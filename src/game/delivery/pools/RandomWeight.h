#pragma once

#include "engine/scene/Component.h"

namespace Framework {

/// How likely `RandomChildrenEnabler` is to pick this child; a child without one weighs 1.
class RandomWeight : public engine::Component {
public:
    static void Reflect(engine::Type<RandomWeight>& type);

    float Weight() const { return _weight; }

private:
    float _weight = 1;
};

}  // namespace Framework
