#pragma once

#include "engine/scene/Component.h"
#include "game/content/levels/LevelData.h"

/// Paces the offers that follow a mission.
// TODO(#13): the rules. Until then no offer is ever due.
class PushControl : public engine::Component {
public:
    static engine::Ref<PushControl> Instance() { return engine::FindComponent<PushControl>(); }

    int WeaponOfferByLoseLastTime() const { return -1; }
    void SetWeaponOfferByLoseLastTime(int) {}
    bool CanShowWeaponOfferPop() const { return false; }
    bool CanShowWeaponOfferPopByWin() const { return false; }
    bool CanShowWeaponPushDialogPop() const { return false; }
    // A place is a region number, a level number and a level type.
    bool CheckHasPushWeaponOffer(int, int, LevelData::Type) const { return false; }
    bool CheckHasPushWeaponOfferByWin(int, int, LevelData::Type) const { return false; }
    bool CheckHasWeaponPushDialog(int, int, LevelData::Type) const { return false; }
    void SetPushWeaponOffer(int, int, LevelData::Type) {}
    void SetPushWeaponOfferByWin(int, int, LevelData::Type) {}
    void SetWeaponPushDialog(int, int, LevelData::Type) {}
};
