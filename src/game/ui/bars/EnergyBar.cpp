/*
 * Keeps the energy widgets of a top bar in step with the profile. A derived bar subscribes through
 * ListenToEnergy; a change or a recharge tick then leads to its own UpdateUI, and UpdateEnergyArea
 * is the entry that redraws the icons, the button and the time labels from a shown count.
 * ShowsArenaEnergy decides whether the normal or the PVP numbers are read. Spent icons are handed
 * to a routine that outlives the refresh, so _shownEnergy and _firstUpdate carry state between the
 * two.
 */
#include "game/ui/bars/EnergyBar.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/popups/NotEnoughEnergy.h"
#include "game/ui/windows/PanelControl.h"

namespace {

// EnergySpriteFeedback enables an icon's tweens to play the vanish and disables them at its end,
// so an enabled tween marks an icon that is still fading.
bool IsVanishing(const engine::SceneObject& icon) {
    const auto tweens = icon.GetComponents<engine::Tween>();
    return std::ranges::any_of(tweens, [](const auto& tween) { return tween->IsEnabled(); });
}

}  // namespace

void EnergyBar::Reflect(engine::Type<EnergyBar>& type) {
    type.Field("_energyList", &EnergyBar::_energyList).Field("_energySprites", &EnergyBar::_energySprites);
    type.Field("_energyRechargeTimeLabel", &EnergyBar::_energyRechargeTimeLabel);
    type.Field("_unlimitedEnergyTimeLabel", &EnergyBar::_unlimitedEnergyTimeLabel);
    type.Field("_energyDeltaLabel", &EnergyBar::_energyDeltaLabel);
    type.Field("_lowEnergyThreshold", &EnergyBar::_lowEnergyThreshold);
    type.Field("_lowEnergyColor", &EnergyBar::_lowEnergyColor);
    type.Field("_energyRechargeButton", &EnergyBar::_energyRechargeButton);
    type.Method("OnClickToBuyEnergy", &EnergyBar::OnClickToBuyEnergy);
}

void EnergyBar::OnClickToBuyEnergy() {
    if (App::User()->IsEnergyFull()) return ShowVipOffer();
    PanelControl::Instance()->_notEnouthEnergy->Show();
}

void EnergyBar::ShowVipOffer() {
    PanelControl::Instance()->_giftVIP->Show(nullptr, true);
}

void EnergyBar::UpdateEnergyMax() {
    // With a maximum of 5 and 7 slots, slots 0 to 4 are shown and 5 and 6 hidden.
    for (int i = 0; i < std::ssize(_energyList); ++i) _energyList[i]->SetActive(i < ProfileMaxEnergy());
}

int EnergyBar::ProfileEnergy() const {
    return ShowsArenaEnergy() ? App::User()->PVPEnergy() : App::User()->Energy();
}

int EnergyBar::ProfileMaxEnergy() const {
    return ShowsArenaEnergy() ? App::User()->MaxPVPEnergy() : App::User()->MaxEnergy();
}

// The choice between normal and PVP events is made once, here, so ShowsArenaEnergy must already
// give its final answer when this is called.
void EnergyBar::ListenToEnergy() {
    UserSelf::Profile& user = *App::User();
    auto& changed = ShowsArenaEnergy() ? user.PVPEnergyChanged : user.EnergyChanged;
    auto& ticked = ShowsArenaEnergy() ? user.PVPEnergyRechargeTimeChanged : user.EnergyRechargeTimeChanged;
    changed.Add(this, &EnergyBar::OnEnergyChanged);
    ticked.Add(this, &EnergyBar::OnEnergyRechargeTimeChanged);
}

void EnergyBar::HideEnergyDelta() {
    // Clearing the alpha leaves the object active, so OnEnergyChanged can still restart the tweens
    // on it.
    if (_energyDeltaLabel) _energyDeltaLabel->GetElement().SetAlpha(0);
}

void EnergyBar::UpdateEnergyArea(float shownEnergy) {
    // The count may be a fraction while a bar is still counting: 3.6 shows as 4 units.
    const int energy = engine::RoundToInt(shownEnergy);
    UpdateEnergyMax();
    UpdateEnergy(EnergyIcons(), energy);
    // Has to follow UpdateEnergy, which reads the flag to set the first icons without a vanish.
    _firstUpdate = false;
    if (_energyRechargeButton) {
        _energyRechargeButton->SetInteractable(App::User()->IsTutorialCompleted() && energy != ProfileMaxEnergy());
    }
    if (_energyRechargeTimeLabel) UpdateCountdown(energy);
    if (_unlimitedEnergyTimeLabel) UpdateUnlimitedTime();
}

void EnergyBar::OnEnergyChanged(int oldValue, int newValue) {
    if (_firstUpdate) return;
    if (_energyDeltaLabel) {
        // A change from 3 to 5 reads "+2", one from 5 to 4 reads "-1".
        _energyDeltaLabel->SetText(engine::Format("{0:+#;-#}", newValue - oldValue));
        for (const auto& tween : _energyDeltaLabel->GetElement().Object().GetComponents<engine::Tween>())
            tween->Restart();
    }
    UpdateUI();
}

void EnergyBar::OnEnergyRechargeTimeChanged() {
    // The countdown is on screen only below one unit, so a tick with energy left needs no redraw.
    if (ProfileEnergy() == 0) UpdateUI();
}

void EnergyBar::UpdateEnergy(const Objects& icons, int energy) {
    // Stored before the loop because a vanish routine compares its icon with this count when its
    // tweens end, frames later, and the latest count has to win.
    _shownEnergy = energy;
    // The threshold itself counts as low: with a threshold of 2, 2 units take the low colour and 3
    // are white.
    const engine::Color color = energy > _lowEnergyThreshold ? engine::Color::White() : _lowEnergyColor;
    for (int i = 0; i < std::ssize(icons); ++i) {
        engine::SceneObject* icon = icons[i];
        if (!icon) continue;
        // An icon fades out if it is spent but still showing on a visible bar. Going from 5 units
        // to 3 sends icons 3 and 4 to the routine, while 0 to 2 are simply kept active.
        if (i >= energy && icon->IsActiveSelf() && !_firstUpdate && Object().IsActiveInHierarchy()) {
            StartRoutine(EnergySpriteFeedback(icon));
        } else {
            icon->SetActive(i < energy);
        }
        TintIcon(*icon, color);
    }
}

void EnergyBar::TintIcon(const engine::SceneObject& icon, engine::Color color) const {
    // An icon may lack either component; TintPicture ignores a null picture.
    TintPicture(icon.GetComponent<engine::CanvasImage>().Get(), color);
    TintPicture(icon.GetComponent<engine::Sprite>().Get(), color);
}

void EnergyBar::TintPicture(engine::Element* picture, engine::Color color) {
    if (!picture) return;
    // A refresh that comes after the icon's tweens have stepped in a frame (a profile event, a routine) would
    // otherwise draw a vanishing icon at full strength for that frame.
    picture->SetColor(IsVanishing(picture->Object()) ? color.WithAlpha(picture->Alpha()) : color);
}

void EnergyBar::UpdateCountdown(int energy) {
    _energyRechargeTimeLabel->GetElement().Object().SetActive(energy < 1);
    if (energy >= 1) return;
    const engine::TimeSpan left =
        ShowsArenaEnergy() ? App::User()->TimeToNextPVPEnergy() : App::User()->TimeToNextEnergy();
    // The time left is shown only once the clock has been validated; until then the label carries
    // the offline text.
    _energyRechargeTimeLabel->SetText(AppDateTime::Validated() ? Utils::FormatTimeSpan(left)
                                                               : engine::Localization::Get("OfflineTopBar"));
}

void EnergyBar::UpdateUnlimitedTime() {
    const auto unlimited = UnlimitedEnergy::Instance();
    const bool arena = ShowsArenaEnergy();
    // A missing instance counts as not running, which also guards the reads of the remaining time
    // below.
    const bool running =
        unlimited && (arena ? unlimited->CheckInUnlimitedPVPEnergy() : unlimited->CheckInUnlimitedEnergy());
    _unlimitedEnergyTimeLabel->GetElement().Object().SetActive(running);
    if (!running) return;
    const int seconds = arena ? unlimited->UnlimitPVPEnergyLastTime() : unlimited->UnlimitEnergyLastTime();
    _unlimitedEnergyTimeLabel->SetText(engine::Localization::Get("UnlimitedEnergyTime") +
                                       Utils::FormatTimeSecond(seconds));
}

engine::Routine EnergyBar::EnergySpriteFeedback(engine::Ref<engine::SceneObject> icon) {
    const auto tweens = icon->GetComponents<engine::Tween>();
    if (tweens.empty()) {
        if (VanishTakesAFrame() || VanishEndsAFrameLater()) AWAIT(engine::NextFrame());
        co_return;
    }
    // The last tween in component order decides when the vanish is over. The others are rewound
    // and disabled at that moment, so the longest one belongs last.
    for (const auto& tween : tweens) tween->SetEnabled(true);
    while (tweens.back()->IsEnabled()) AWAIT(engine::NextFrame());
    // A unit that came back while its icon was vanishing keeps the icon.
    const Objects icons = EnergyIcons();
    const auto place = std::ranges::find(icons, icon);
    // An icon that has left the list is hidden too. Icon 3 stays if 4 units are shown by now, and
    // goes if there are 3.
    icon->SetActive(place != icons.end() && place - icons.begin() < _shownEnergy);
    // Rewinding gives the icon its starting look for the next time its unit is shown, and
    // disabling ends the state that IsVanishing looks for.
    for (const auto& tween : tweens) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    if (VanishEndsAFrameLater()) AWAIT(engine::NextFrame());
}
