#pragma once

#include "game/mission/weapon/Weapon.h"

namespace Player {

/// A weapon whose model shows whether it is drawn and has its bolt.
class WeaponCrossbow : public Weapon {
public:
    static void Reflect(engine::Type<WeaponCrossbow>& type);

    void ReloadFinished() override { ShowLoaded(true); }

protected:
    void OnFirstFrame() override;
    void FireInternal() override;

private:
    void ShowLoaded(bool loaded);

    engine::Ref<engine::SceneObject> _bowLoaded, _bowUnloaded, _bolt;
};

}  // namespace Player
