#pragma once

#include "engine/scene/Component.h"

namespace Framework {

/// How likely `RandomChildrenEnabler` is to pick a child.
class IRandomWeight {
public:
    virtual float Weight() const = 0;
    /// The child it stands for.
    virtual engine::Ref<engine::SceneObject> Transform() const = 0;

protected:
    ~IRandomWeight() = default;
};

/// The weight that a level designer gives a child.
class RandomWeight : public engine::Component, public IRandomWeight {
public:
    static void Reflect(engine::Type<RandomWeight>& type);

    float Weight() const override { return _weight; }
    engine::Ref<engine::SceneObject> Transform() const override { return &Object(); }

private:
    float _weight = 1;
};

/// A child without a `RandomWeight` weighs 1.
class DefaultRandomWeight final : public IRandomWeight {
public:
    explicit DefaultRandomWeight(engine::Ref<engine::SceneObject> transform) : _transform(transform) {}

    float Weight() const override { return 1; }
    engine::Ref<engine::SceneObject> Transform() const override { return _transform; }

private:
    engine::Ref<engine::SceneObject> _transform;
};

}  // namespace Framework
