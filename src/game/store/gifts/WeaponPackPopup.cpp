/*
 * Fills the popup for packs made of a weapon and a currency bonus, and thanks the buyer for each
 * in turn. Both come from Pack() by position: item 0 is the weapon and item 1 the bonus. The
 * start, mid-game and sniper popups share all of this code and differ only as registered types.
 */
#include "game/store/gifts/WeaponPackPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/stand/WeaponShowUI.h"
#include "game/store/StoreSteps.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

using GameScreen::ShowIfSet;
using GameScreen::WriteIfSet;

void WeaponPackPopup::Reflect(engine::Type<WeaponPackPopup>& type) {
    type.Base<GiftPackPopup>()
        .Field("_weaponName", &WeaponPackPopup::_weaponName)
        .Field("_weaponShow", &WeaponPackPopup::_weaponShow)
        .Field("_softRewardLabel", &WeaponPackPopup::_softRewardLabel)
        .Field("_watchVideoContent", &WeaponPackPopup::_watchVideoContent)
        .Field("btnExit", &WeaponPackPopup::btnExit);
    type.Method("OnClickToWatchVideo", &WeaponPackPopup::OnClickToWatchVideo);
}

REGISTER_TYPE(GiftStartPackPopup);
REGISTER_TYPE(GiftMidGamePackPopup);
REGISTER_TYPE(GiftSniperPackPopup);

// showType is stored before the popup opens, because opening leads to Fill, which picks the
// buttons from it.
void WeaponPackPopup::Show(engine::Callback<bool> onBought, bool byPlayer, int shownAs) {
    showType = shownAs;
    Show(std::move(onBought), byPlayer);
}

engine::Ref<WeaponData> WeaponPackPopup::Weapon() const {
    return Pack()->Items().at(0).Item().As<WeaponData>();
}

// The reward label, the exit button and the video content may be left unset in a popup's layout.
// The name label, the weapon view and the weapon itself are used without a check, so they must be
// there.
void WeaponPackPopup::Fill() {
    WriteIfSet(_softRewardLabel, engine::Localization::Format("HardCurrency", Pack()->Items().at(1).Amount()));
    _weaponName->SetText(Weapon()->WeaponCategoryText() + " " + Weapon()->Title());
    _weaponShow->SetWeapon(Weapon());
    _weaponShow->SetParentPopup(this);
    // With showType 0 only the exit button shows, with 1 only the video content, and with another
    // value such as 2 neither.
    ShowIfSet(btnExit, showType == 0);
    ShowIfSet(_watchVideoContent, showType == 1);
}

void WeaponPackPopup::Thank() {
    // Passed on to the weapon's thanks as a callback instead of being called here, so the two
    // windows are not opened at once. It reads the bonus from Pack() when it runs.
    const auto showBonus = [this] { PanelControl::Instance()->_getRewardPop->ShowReward(Pack()->Items().at(1)); };
    PanelControl::Instance()->buyWeaponTanks->Show(Weapon(), Weapon()->Title(), {}, true, {this, showBonus});
}

void WeaponPackPopup::OnClickToWatchVideo() {
    StoreSteps::WatchVideoInsteadOfBuying(this, 0);
}

}  // namespace Menu
