/*
 * Joins an energy pack's buy panel and a reward video in one window that listens to the player's
 * energy while enabled. Neither offer closes the window from here: a rise that fills the energy
 * does.
 */
#include "game/store/popups/BuyEnergy.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/offers/ADControl.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/GetRewardPopup.h"

namespace Menu {

REGISTER_TYPE(BuyEnergy);

void BuyEnergy::Reflect(engine::Type<BuyEnergy>& type) {
    type.Base<PopupWindow>()
        .Field("_energyPack", &BuyEnergy::_energyPack)
        .Field("_buyPanel", &BuyEnergy::_buyPanel)
        .Field("_getRewardPops", &BuyEnergy::_getRewardPops);
    type.Method("OnClickToWatchVideo", &BuyEnergy::OnClickToWatchVideo);
}

void BuyEnergy::OnEnable() {
    App::User()->EnergyChanged.Add(this, [this](int from, int to) {
        // A drop is ignored: 3 to 5 passes, 5 to 4 does not.
        if (to > from) OnEnergyRose();
    });
    _buyPanel->Set(_energyPack->Data());
}

void BuyEnergy::OnDisable() {
    PopupWindow::OnDisable();
    // The application can go before this window does, so the profile is touched only while it is
    // valid.
    if (App::IsValid()) App::User()->EnergyChanged.RemoveAll(this);
}

void BuyEnergy::OnEnergyRose() {
    // A partial refill leaves the window open for another purchase or video.
    if (!App::User()->IsEnergyFull()) return;
    Dismiss();
    StoreSteps::AnnounceFullEnergy();
}

void BuyEnergy::OnClickToWatchVideo() {
    StoreSteps::WatchVideoForReward(WatchVideoType::补充能量, WatchVideoSite::能量不足, false, _getRewardPops);
}

}  // namespace Menu
