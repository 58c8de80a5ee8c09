#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Person {
class Person;
}

/// Harms the people and props around it at once, and shows that later. Other explosive props are left alone.
class Explosion : public engine::Component {
public:
    static void Reflect(engine::Type<Explosion>& type);

    void Explode();
    /// Plays the reactions of those it reached, and replaces its object by the effect.
    void DoFeedback();

private:
    struct KillInfo {
        engine::Ref<::Person::Person> Person;
        engine::Vector3 HitDirection;
    };

    bool Reaches(const engine::SceneObject& object) const;
    float DamageTo(float health) const;

    float _radius = 0;
    /// Authored with the rest, but nothing is pushed.
    float _force = 0;
    engine::Ref<engine::SceneObject> _explosionFeedback;
    /// A share of the mission's required damage; at 0 it takes all the health of what it reaches.
    float _overrideDamagePercent = 0;
    std::vector<std::string> ignoreTagList;
    std::optional<std::vector<KillInfo>> _killList;
};
