#pragma once

#include "game/mission/weapon/Weapon.h"

namespace Player {

/// A launcher: everybody and everything near the point of impact takes the full damage.
class WeaponAreaDamage : public Weapon {
public:
    static void Reflect(engine::Type<WeaponAreaDamage>& type);

    Hits ShootTest(engine::Ray shootRay, engine::LayerMask shootMask) override;
    void PerformDamages(Hits& hitInfos) override;
    bool CustomShootFeedback() const override { return true; }
    void CustomShoot(const engine::Ray& shootRay) override;
    float KillDelayMultiplier() const override { return _delayMultiplier; }
    void ReloadFinished() override { _weaponProjectile->SetActive(true); }

protected:
    void OnFirstFrame() override;
    void FireInternal() override;

private:
    Hits VictimsAround(engine::Vector3 impact) const;

    float _radius = 0;
    float _delayMultiplier = 1;
    /// The last impact point.
    engine::Vector3 _lastHitPos;
    engine::Ref<engine::SceneObject> _projectilePrefab;
    /// The round on the model, shown while it is loaded.
    engine::Ref<engine::SceneObject> _weaponProjectile;
};

}  // namespace Player
