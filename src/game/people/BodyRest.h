#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Person {

/// Where a body lies once its death has been played: the trunk, head and limbs of its model as capsules, in the space
/// of the person's own object, so that they follow a body that slides on as it falls.
class BodyRest {
public:
    struct Capsule {
        engine::Vector3 from, to;
        float radius = 0;
    };

    /// The pose in which the death that `trigger` and `variant` (the value of `kind`) start comes to rest, read off
    /// the model by posing it there for a moment. Empty when the animator's controller has no such death.
    static BodyRest OfDeath(engine::Animator& animator, const engine::SceneObject& person, std::string_view trigger,
                            std::string_view kind, int variant);

    /// As the model of the person is posed now.
    static BodyRest AsPosed(const engine::SceneObject& model, const engine::SceneObject& person);

    bool Empty() const { return _capsules.empty(); }
    /// In world space, where the person's object now is, turned by `yaw` degrees about its feet and moved on by
    /// `offset`.
    std::vector<Capsule> Placed(const engine::SceneObject& person, engine::Vector3 offset = {}, float yaw = 0) const;

    /// How far the two reach into each other; 0 when they do not.
    static float Overlap(const std::vector<Capsule>& one, const std::vector<Capsule>& other);
    /// The gap between their nearest parts; 0 when they touch.
    static float Gap(const std::vector<Capsule>& one, const std::vector<Capsule>& other);

private:
    std::vector<Capsule> _capsules;
};

}  // namespace Person
