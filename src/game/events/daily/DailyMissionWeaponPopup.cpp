/*
 * Presents the lent weapon in a popup, with texts set beforehand and a model that may arrive
 * later. SetInfo stores the weapon and writes the texts; OnEnable then reads that weapon for the
 * name and starts the routine that builds the model, so SetInfo has to come before the popup is
 * switched on. The routine waits frame by frame until the model can be created. OnFrame keeps the
 * weapon's camera in step with the number of open popups.
 */
#include "game/events/daily/DailyMissionWeaponPopup.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyMissionData.h"
#include "game/menus/arsenal/stand/PopupShowcase.h"
#include "game/menus/arsenal/stand/WeaponStore.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

namespace Menu {

namespace {

constexpr int kDailyTexts = 3;
constexpr std::string_view kShowClip = "WeaponShow";

}  // namespace

REGISTER_TYPE(DailyMissionWeaponPopup);

void DailyMissionWeaponPopup::Reflect(engine::Type<DailyMissionWeaponPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_title", &DailyMissionWeaponPopup::_title)
        .Field("_weaponName", &DailyMissionWeaponPopup::_weaponName)
        .Field("_content", &DailyMissionWeaponPopup::_content)
        .Field("_minViewTime", &DailyMissionWeaponPopup::_minViewTime)
        .Field("_openSound", &DailyMissionWeaponPopup::_openSound)
        .Field("_okSound", &DailyMissionWeaponPopup::_okSound)
        .Field("_weaponSlot", &DailyMissionWeaponPopup::_weaponSlot)
        .Field("_weaponCamera", &DailyMissionWeaponPopup::_weaponCamera);
    type.Method("OnClose", &DailyMissionWeaponPopup::OnClose);
}

void DailyMissionWeaponPopup::SetInfo(engine::Ref<LevelData> dailyMission, engine::Ref<WeaponData> weapon) {
    if (const auto daily = dailyMission.As<DailyMissionData>()) {
        if (_title) _title->SetText(engine::Localization::Format("DailyMissionPopupTitle", daily->NumberOfWins() + 1));
        // Texts are numbered from 1, so a seed of 7 gives 7 % 3 + 1 = 2 and the key
        // DailyMissionPopupContent2. A retry keeps the seed and so the text.
        const int text = daily->RepetitionSeed() % kDailyTexts + 1;
        if (_content) _content->SetText(engine::Localization::Get("DailyMissionPopupContent" + std::to_string(text)));
    }
    _weapon = weapon;
}

void DailyMissionWeaponPopup::SetInfo(const std::string& title, const std::string& content) {
    if (_title) _title->SetText(engine::Localization::Get(title));
    if (_content) _content->SetText(engine::Localization::Get(content));
}

void DailyMissionWeaponPopup::OnEnable() {
    engine::RestartTweens(Object());
    const auto source = GetComponent<engine::AudioSource>();
    if (App::AudioEnabled() && source) Framework::AudioSourceExtensions::PlayOneShot(*source, _openSound);
    HoldForViewTime(_minViewTime);
    if (_weapon && _weaponName) _weaponName->SetText(_weapon->Title() + " " + _weapon->WeaponCategoryText());
    if (const auto clips = GetComponent<engine::ClipPlayer>()) clips->Stop();
    // A popup opened again may still have a routine waiting for its model; left running, it would
    // put a second weapon into the slot.
    _presenting.Stop();
    _presenting = StartRoutine(PresentWeapon());
}

engine::Routine DailyMissionWeaponPopup::PresentWeapon() {
    // Comes before the early return, so the previous weapon goes even when there is none to show.
    // The exchange clears the member first, so a run stopped during the wait leaves no reference
    // to a removed model.
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    if (!_weapon || !_weaponSlot) co_return;
    if (!_weapon->IsReady()) _weapon->Request();
    while (!WeaponStore::CanCreate(*_weapon)) AWAIT(engine::NextFrame());
    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    _weaponStoreInstance->SetData(_weapon);
    // The clip starts only now, with the model in its slot, which is why OnEnable stopped it.
    if (const auto clips = GetComponent<engine::ClipPlayer>()) RestartClip(*clips, kShowClip);
}

void DailyMissionWeaponPopup::OnFrame() {
    PopupWindow::OnFrame();
    if (!_weaponCamera) return;
    const auto panels = PanelControl::Instance();
    const auto popups = panels && panels->popUpManager ? panels->popUpManager.Get() : nullptr;
    // One active popup leaves the camera on and a second turns it off. Without a popup manager it
    // stays on.
    _weaponCamera->SetActive(!popups || popups->ActivePopupCount() < 2);
}

void DailyMissionWeaponPopup::OnClose() {
    if (!CanDismiss()) return;
    Object().SetActive(false);
    // Played at a point in the scene, since the popup and its own audio source are already
    // inactive.
    engine::AudioSource::PlayAtPoint(_okSound.Clip(), Object().Position(), _okSound.Volume());
}

}  // namespace Menu
