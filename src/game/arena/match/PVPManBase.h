#pragma once

#include "engine/scene/Component.h"

enum class KillType;

/// A fighter of an arena match: an opponent or the player. It scores, dies and relives on a spawn point.
class PVPManBase : public engine::Component {
public:
    using Point = engine::Ref<engine::SceneObject>;

    static void Reflect(engine::Type<PVPManBase>& type);

    virtual void TakeDamage(PVPManBase* /*from*/, KillType /*type*/, float /*dm*/) {}
    /// Counts the death, and the kill for the killer.
    virtual void Dead(PVPManBase* killer);
    virtual void AddScore(float amount) { score += amount; }
    virtual void Relive() {}
    virtual void ShowArrow(int /*type*/) {}

    float score = 0;
    /// None while dead.
    Point _curBornTransform;
    bool dead = false;
    int deadNum = 0;
    int killNum = 0;
    int headShotNum = 0;
    int heartShotNum = 0;
};
