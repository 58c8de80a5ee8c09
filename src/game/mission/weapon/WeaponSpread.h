#pragma once

#include "game/mission/weapon/Weapon.h"

namespace Player {

/// A shotgun. Pellets go first to the people and props in its cone; the rest fly at random and only leave marks.
class WeaponSpread : public Weapon {
public:
    static void Reflect(engine::Type<WeaponSpread>& type);

    /// One record for each pellet.
    Hits ShootTest(engine::Ray shootRay, engine::LayerMask shootMask) override;
    void PerformDamages(Hits& hitInfos) override;

private:
    std::optional<HitInfo> PelletFor(Person::Person& person, const engine::Ray& shootRay, float spread) const;
    std::optional<HitInfo> PelletFor(Hitable& prop, const engine::Ray& shootRay, float spread) const;
    std::optional<HitInfo> PelletIfVisible(engine::Collider& collider, engine::Vector3 point, engine::Vector3 origin,
                                           HitType type) const;
    HitInfo RandomPellet(const engine::Ray& shootRay, float spread) const;

    float _headShotChance = 0;
    engine::LayerMask _visibilityMask = 0;
};

}  // namespace Player
