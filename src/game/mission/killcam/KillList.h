#pragma once

#include <vector>

#include "game/mission/weapon/HitInfo.h"

namespace engine {
class Animator;
}

/// A person killed by a head or heart shot, and the X-ray double that the kill camera shows over them.
struct KillPersonInfo {
    Player::HitInfo _hitInfo;
    engine::Ref<engine::Animator> targetAnimator;
    engine::Ref<engine::SceneObject> killModel;
    engine::Ref<engine::Animator> killAnimator;
};

/// The head and heart kills of the player's latest shot, in hit order.
class KillList {
public:
    const std::vector<KillPersonInfo>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }
    void Add(const Player::HitInfo& hitInfo);
    /// Null for a person who is not listed.
    const KillPersonInfo* Find(const engine::Animator* targetAnimator) const;

    /// Puts a double over each person, in the same pose and moving with them.
    void ShowKIllModel();
    /// While the mission loads, so that the first doubles cost no frame their loading and pictures.
    static void PrepareDoubles();
    /// Once the people are in the scene: so that the targets' models cost the first dissolve no compiling.
    static void PrepareDissolves();
    void SetSpeed(float speed, const Person::Person* person);
    /// Each person with a double dissolves from where the bullet hit.
    void StartDissolve();

private:
    std::vector<KillPersonInfo> _entries;
};
