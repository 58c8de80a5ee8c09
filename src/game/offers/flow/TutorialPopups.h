#pragma once

#include "game/menus/home/Home.h"
#include "game/ui/windows/Control.h"

namespace Menu {

/// Decides what the player is guided to, or offered, on each screen of the menus.
// TODO(#13): everything but starting the tutorial missions from the hub.
class TutorialPopups : public engine::Component {
public:
    static void Reflect(engine::Type<TutorialPopups>& type);

    /// The entry gift cascade ran in this run of the game.
    static inline bool BePopGiftByFirstEnterGame = false;

    // The offers pushed without being asked: on entering the menus, on the hub, on the map and on the upgrades.
    void EntryGiftStep(bool dailyBonusOffered);
    void EntryGiftCascade();
    engine::Routine InterstitialRoutine();
    void CheckPushGiftByHub();
    void CheckPushGiftByRegionLevel();
    void CheckPopupByUpgrade();
    /// Maxes the selected weapon for free once the first region's story is won.
    // TODO(#12)
    engine::Routine UnlockRegionToUpdateWeaponMaxLV() { co_return; }

protected:
    void OnWake() override { _control->ScreenChanged.Add(this, &TutorialPopups::OnScreenChanged); }

private:
    void OnScreenChanged(engine::Ref<Screen> screen);
    void PlayTutorialMission();

    engine::Ref<Control> _control;
    engine::Ref<Home> _home;
    engine::Ref<Screen> _hubScreen;
    bool bePushGiftInHub = false;
    bool bePushGiftInRegionMap = false;
    int SniperCertificatPackageByEnterTimesUpgrade = 0;
};

}  // namespace Menu
