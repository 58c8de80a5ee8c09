/*
 * Runs the offer of one discounted weapon from opening to purchase or refusal. SetInfo must supply
 * the weapon before the object is enabled, because OnEnable fills the texts, the buy panel and the
 * weapon stand from it. A purchase is noticed through the inventory's change event, not through
 * the buy panel, while a refusal goes through ProcessClose, which waits for a confirmation dialog.
 * Two flags link these paths: _closing marks that the dialog is open, and beSubScore tells DoClose
 * whether the refusal counts.
 */
#include "game/offers/popups/OneTimeOfferPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/menus/arsenal/stand/WeaponShowUI.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

namespace Menu {

REGISTER_TYPE(OneTimeOfferPopup);

// The weapon itself is not registered, since it arrives at run time through SetInfo.
void OneTimeOfferPopup::Reflect(engine::Type<OneTimeOfferPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_discount", &OneTimeOfferPopup::_discount)
        .Field("_content", &OneTimeOfferPopup::_content)
        .Field("_extraInfo", &OneTimeOfferPopup::_extraInfo)
        .Field("_title", &OneTimeOfferPopup::_title)
        .Field("_minViewTime", &OneTimeOfferPopup::_minViewTime)
        .Field("_openSound", &OneTimeOfferPopup::_openSound)
        .Field("_okSound", &OneTimeOfferPopup::_okSound)
        .Field("_buyPanel", &OneTimeOfferPopup::_buyPanel)
        .Field("_weaponShowUI", &OneTimeOfferPopup::_weaponShowUI)
        .Field("_weaponCamera", &OneTimeOfferPopup::_weaponCamera);
    type.Method("OnGoToArsenal", &OneTimeOfferPopup::OnGoToArsenal)
        .Method("OnClose", &OneTimeOfferPopup::OnClose)
        .Method("OnClickToClose", &OneTimeOfferPopup::OnClickToClose)
        .Method("OnClickToConfirm", &OneTimeOfferPopup::OnClickToConfirm)
        .Method("SetInfo", &OneTimeOfferPopup::SetInfo);
}

void OneTimeOfferPopup::OnEnable() {
    PopupWindow::OnEnable();
    // Cleared on every opening, because a popup switched off while ProcessClose was waiting could
    // keep it set, and OnClose would then refuse to start again.
    _closing = false;
    if (App::AudioEnabled() && GetComponent<engine::AudioSource>())
        Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _openSound);
    HoldForViewTime(_minViewTime);
    // Without a weapon the popup still opens with its sound and view time, but it fills no texts
    // and does not listen to the inventory.
    if (!_weapon) return;
    if (_buyPanel) _buyPanel->SetItem(_weapon);
    if (_discount) _discount->SetText(engine::Localization::Format("DiscountPercentFormat", _weapon->Discount()));
    // "TIER 1 Heron Sniper Rifle" in the English game, the same words in the player's language otherwise.
    if (_content)
        _content->SetText(engine::Localization::Format("OfferWeaponContent", _weapon->Tier(), _weapon->Title(),
                                                       _weapon->WeaponCategoryText()));
    FillExtraInfo();
    App::User()->Inventory().ItemAmountChanged.Add(this, &OneTimeOfferPopup::HandleItemAmountChanged);
    if (_weaponShowUI) {
        _weaponShowUI->SetWeapon(_weapon);
        _weaponShowUI->SetParentPopup(this);
    }
    // Each showing counts as a refusal until a purchase or OnClickToConfirm clears this.
    beSubScore = true;
}

void OneTimeOfferPopup::OnDisable() {
    PopupWindow::OnDisable();
    // The application or the user may be gone already when the popup is switched off during
    // shutdown. The removal also runs when OnEnable left early and added no handler.
    if (App::Instance() && App::User())
        App::User()->Inventory().ItemAmountChanged.Remove(this, &OneTimeOfferPopup::HandleItemAmountChanged);
}

// Joins two optional sentences, and when neither applies the label is shown with empty text.
void OneTimeOfferPopup::FillExtraInfo() {
    if (!_extraInfo) return;
    UserSelf::Profile& user = *App::User();
    std::string usability;
    if (_weapon->WeaponCategory() == WeaponCategory::SniperRifle) {
        const engine::Ref<LevelData> last = _weapon->LastUsableSpecOps();
        // Region and mission numbers count from 0 and are shown from 1. With the player's top
        // region at 2 and the last usable mission at region 4, number 6, the text names region 5,
        // mission 7. Once the top region reaches 4, the sentence is left out.
        if (last && user.Regions().Top()->Number() < last->Region()->Number()) {
            usability = engine::Localization::Format("OneTimeOfferWeaponUsability", last->Region()->Number() + 1,
                                                     last->Number() + 1) +
                        "\n";
        }
    }
    std::string city;
    // A weapon with a maximum tier of 5 gets this line while the player is at tier 3, and one that
    // ends at tier 2 does not.
    if (_weapon->MaxTier() >= user.CurrentProgressTier())
        city = engine::Localization::Format("OneTimeOfferCurrentCity", user.CurrentProgressTier());
    _extraInfo->Object().SetActive(true);
    _extraInfo->SetText(usability + city);
}

void OneTimeOfferPopup::OnFrame() {
    const engine::Ref<PanelControl> panels = PanelControl::Instance();
    // The weapon view is on while one popup is active and goes off when a second joins it. During
    // _closing this is skipped, because ProcessClose switches the camera itself and would be
    // overruled each frame.
    if (_weaponCamera && panels && panels->popUpManager && !_closing)
        _weaponCamera->SetActive(panels->popUpManager->ActivePopupCount() < 2);
    PopupWindow::OnFrame();
}

void OneTimeOfferPopup::HandleItemAmountChanged(engine::Ref<ItemData>, int, int) {
    // The event's arguments are ignored and the weapon's own amount decides, so a change to some
    // other item ends here while the weapon is still at 0.
    if (!_weapon || _weapon->Amount() == 0) return;
    // Must come before the object is switched off, so that closing after a purchase is not counted
    // as a refusal.
    beSubScore = false;
    Object().SetActive(false);
    Analytics::LogOfferPrint(_weapon);
    PlayOkSound();
}

void OneTimeOfferPopup::PlayOkSound() const {
    // Played at a point in the scene because the purchase path has already switched this object
    // off, and a source on the popup would go silent with it.
    if (_okSound.Clip())
        engine::AudioSource::PlayAtPoint(_okSound.Clip().Get(), Object().Position(), _okSound.Volume());
}

void OneTimeOfferPopup::OnGoToArsenal() {
    OnMoreInfoPressed();
    AudioManager::Instance()->StopBGM();
    App::GotoMenus(App::MenusScreen::Arsenal);
}

void OneTimeOfferPopup::OnClose() {
    // The _closing test keeps a second press from starting another routine while the dialog is
    // still open.
    if (CanDismiss() && !_closing) StartRoutine(ProcessClose());
}

engine::Routine OneTimeOfferPopup::ProcessClose() {
    const engine::Ref<GameScreen::ScreenManager> screens = engine::FindComponent<GameScreen::ScreenManager>();
    const engine::Ref<ButtonDialogPopup> dialog = screens ? screens->GetPopup<ButtonDialogPopup>() : nullptr;
    if (!dialog) co_return;
    _closing = true;
    dialog->SetInfo("DialogWeaponOfferQuit", true);
    screens->ShowPopup<ButtonDialogPopup>();
    Analytics::DeclineOfferAttempt();
    if (_weaponCamera) _weaponCamera->SetActive(false);
    // Gives the dialog a frame to become active. Otherwise the wait below could find it inactive
    // and end before the player has answered.
    AWAIT(engine::NextFrame());
    AWAIT(engine::Until([dialog] { return !dialog || !dialog->Object().IsActiveSelf(); }));
    _closing = false;
    // Confirm means staying with the offer.
    if (dialog && dialog->Result() == ButtonDialogPopup::ResultType::Confirm) {
        if (_weaponCamera) _weaponCamera->SetActive(true);
        co_return;
    }
    // The refusal removes the discount from the weapon itself, so it is gone for whatever reads
    // the weapon afterwards, starting with the log call below.
    _weapon->SetDiscount(0);
    Analytics::LogOfferPrint(_weapon);
    PlayOkSound();
    Dismiss();
    DoClose();
}

void OneTimeOfferPopup::DoClose() {
    if (beSubScore) UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::枪械折扣, 0, false, false);
}

}  // namespace Menu
