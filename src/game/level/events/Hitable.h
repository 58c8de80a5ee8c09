#pragma once

#include "game/level/events/Action.h"

/// A prop that can be shot, with hit points in units of the mission's required damage.
class Hitable : public engine::Component {
public:
    static void Reflect(engine::Type<Hitable>& type);

    float HitPoints() const { return _currentHitpoints; }
    bool Destroyed() const { return _currentHitpoints <= 0; }

    void Takehit(float damage, engine::Vector3 hitPoint, engine::Vector3 hitNormal, engine::Vector3 hitDirection);
    /// When the visible bullet arrives: lets a destroyed prop show its end.
    void DoFeedBack();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    float _hitPointMultiplier = 1;
    bool _indestructable = false;
    Mission::Action _onDamage;
    Mission::Action _onDestroyed;
    engine::Ref<engine::SceneObject> _hitFeedback;
    engine::Ref<engine::SceneObject> _destroyFeedback;
    float _currentHitpoints = 0;
};
