/*
 * Redraws the event window from the interactor's current state instead of tracking changes piece
 * by piece. UpdateUI is the centre: it runs on showing, on a changed event, on a won level and,
 * for events with several stages, when OnFrame notices that time has moved them on. It caches the
 * prize and the expiry that later frames and the congratulation routine use. Showing and
 * dismissing form a pair that takes over the level selection and the weapon stand and then gives
 * them back. The start button is checked again each frame, because downloads and expiry can change
 * its state without a redraw.
 */
#include "game/events/timed/TimeLimitedEventScreen.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/downloads/RegionDownloadStatus.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"
#include "game/events/timed/TimeLimitedSubEventCell.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/missions/Missions.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/AppMenusNavigationInfo.h"
#include "game/ui/windows/Control.h"

REGISTER_TYPE(Menu::TimeLimitedEventScreen);

namespace Menu {

namespace {

constexpr double kCongratulationsDelaySeconds = 1;

// Accepts a null reference, so a layout may leave out an object that is toggled through here.
void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TimeLimitedEventScreen::Reflect(engine::Type<TimeLimitedEventScreen>& type) {
    using Self = TimeLimitedEventScreen;
    type.Base<Window>()
        .Field("timeLeftLabel", &Self::timeLeftLabel)
        .Field("requirementNotMetIcon", &Self::requirementNotMetIcon)
        .Field("requirementMetIcon", &Self::requirementMetIcon)
        .Field("startMissionButton", &Self::startMissionButton)
        .Field("currentMissionLabel", &Self::currentMissionLabel)
        .Field("rifleView", &Self::rifleView)
        .Field("_mission", &Self::_mission)
        .Field("_customView", &Self::_customView)
        .Field("_weaponThanks", &Self::_weaponThanks)
        .Field("_completed", &Self::_completed)
        .Field("_contentGroup", &Self::_contentGroup)
        .Field("_download", &Self::_download)
        .Field("_labelWeaponName", &Self::_labelWeaponName)
        .Field("_eventTitle", &Self::_eventTitle)
        .Field("_missionTexture", &Self::_missionTexture)
        .Field("_missionBrief", &Self::_missionBrief)
        .Field("_timeLimitedScreen", &Self::_timeLimitedScreen)
        .Field("_labelRequirement", &Self::_labelRequirement)
        .Field("_groupRequirement", &Self::_groupRequirement)
        .Field("_subeventsTable", &Self::_subeventsTable)
        .Field("_singleEventObjects", &Self::_singleEventObjects)
        .Field("_subeventCells", &Self::_subeventCells)
        .Field("_control", &Self::_control)
        .Field("_arsenal", &Self::_arsenal)
        .Field("_screenArsenal", &Self::_screenArsenal);
    // The press handler is exposed by name; nothing in this class binds it to startMissionButton.
    type.Method("OnStartMissionPressed", &Self::OnStartMissionPressed);
}

// Looks the interactor up on first use and keeps it. Methods that read _interactor directly depend
// on an earlier call to this one.
engine::Ref<TimeLimitedEventInteractor> TimeLimitedEventScreen::Interactor() {
    if (!_interactor) _interactor = App::GetTimeLimitedEventInteractor();
    return _interactor;
}

void TimeLimitedEventScreen::OnFirstFrame() {
    Interactor()->OnEventChanged.Add(this, &TimeLimitedEventScreen::OnEventChanged);
    App::GetBundles()->BundleReady.Add(this, &TimeLimitedEventScreen::OnBundleReady);
    App::User()->Regions().RegionLevelWon.Add(this, &TimeLimitedEventScreen::OnLevelWon);
}

void TimeLimitedEventScreen::OnDestroy() {
    // Uses the field, not Interactor(), so that teardown does not look the interactor up through
    // App. It stands before the App test because the held reference does not need App.
    if (_interactor) _interactor->OnEventChanged.RemoveAll(this);
    if (!App::IsValid()) return;
    if (App::GetBundles()) App::GetBundles()->BundleReady.RemoveAll(this);
    if (App::User()) App::User()->Regions().RegionLevelWon.RemoveAll(this);
}

void TimeLimitedEventScreen::OnWillShow() {
    Window::OnWillShow();
    // Selects the event's level and also fills _interactor, which the lines below and
    // DownloadRegion use without a check.
    Interactor()->OnUIEntered();
    std::vector<engine::Ref<WeaponData>> weapons = _interactor->CurrentEvent()->AllWeapons();
    weapons.push_back(_mission->MissionWeapon());
    for (size_t i = 0; i < weapons.size(); ++i) {
        // Searches only the entries before this one, so each weapon is requested once: in A, B, A
        // the last finds the first and is skipped. The mission's weapon is often a likely repeat
        // of a prize, and it may be null.
        const bool seen = std::find(weapons.begin(), weapons.begin() + i, weapons[i]) != weapons.begin() + i;
        if (weapons[i] && !seen) weapons[i]->Request();
    }
    DownloadRegion();
    UpdateUI();
}

void TimeLimitedEventScreen::OnWillDismiss() {
    Window::OnWillDismiss();
    // Runs even without a stand, since the level selection has to be given back in either case.
    // The rest returns the stand to the player's selected weapon and the main camera.
    Interactor()->OnUIExited();
    if (!rifleView) return;
    rifleView->ShowWeapon(App::User()->SelectedWeapon());
    rifleView->SwitchToMainCamera();
    rifleView->SetCustomView(nullptr, false);
}

// Fetches the region only for a player who meets the requirement and does not have it yet. The
// download status is told the region even when it stays hidden. When a bundle arrives later,
// OnBundleReady checks the button again.
void TimeLimitedEventScreen::DownloadRegion() {
    const engine::Ref<RegionData> region = _interactor->Level()->Region();
    const bool fetch = _interactor->IsRequirementMet() && !region->IsCached();
    if (_download) {
        _download->SetSelectedRegion(region);
        _download->Object().SetActive(fetch);
    }
    if (fetch) region->Cache();
    UpdateStartMissionButton();
}

void TimeLimitedEventScreen::UpdateUI() {
    if (!Interactor() || !_interactor->CurrentEvent()) return;
    TimeLimitedEventData& event = *_interactor->CurrentEvent();
    _weapon = _interactor->Weapon();
    _expireDate = _interactor->ExpiresAt();
    // Stands before the amount is read below, so a prize granted here already shows as owned in
    // this same redraw. The call returns true only when it has just granted, so later redraws do
    // not start the routine again.
    if (_interactor->HasFirstTimeFinished()) StartRoutine(ShowWeaponCongratulationsProcess());

    _missionTexture->SetMainTexture(event.LevelTexture());
    _eventTitle->SetText(engine::Localization::Get(event.ScreenTitle()));
    _missionBrief->SetText(engine::Localization::Get(event.LevelBrief()));

    const bool single = _interactor->IsSingleEvent();
    const bool owned = _weapon->Amount() > 0;
    Activate(_singleEventObjects, single);
    Activate(_subeventsTable, !single);
    // A single event shows either its content or the completed mark. With several stages the table
    // stays visible, and the mark follows the current stage's prize.
    Activate(_contentGroup, single && !owned);
    Activate(_completed, owned);

    _labelWeaponName->SetText(_weapon->Title());
    // With mission 5 unlocked and a total of 30 this reads "5/30".
    currentMissionLabel->SetText(fmt::format("{}/{}", _interactor->CurrentMission(), _interactor->missionsCount));
    UpdateSubeventCells();
    UpdateStartMissionButton();
    UpdateRequirement();

    if (!rifleView) return;
    // The stand holds one weapon, so it shows the prize of a single event and is emptied when the
    // table lists several.
    if (single) {
        rifleView->SetCustomView(_customView, false);
        rifleView->ShowWeapon(_weapon, true);
    } else {
        rifleView->ShowWeapon(nullptr);
    }
}

// The cells are a fixed set from the layout: with four cells and three stages the fourth is
// hidden, while stages beyond the last cell are not drawn.
void TimeLimitedEventScreen::UpdateSubeventCells() {
    TimeLimitedEventData& event = *_interactor->CurrentEvent();
    auto& subevents = event.Subevents();
    const TimeLimitedSubEventData* current = &event.CurrentSubEvent();
    for (size_t i = 0; i < _subeventCells.size(); ++i) {
        TimeLimitedSubEventCell& cell = *_subeventCells[i];
        if (i >= subevents.size()) {
            cell.Object().SetActive(false);
            continue;
        }
        cell.Object().SetActive(true);
        // A stage starts when the one before it in the list expires, which presumes that the list
        // is authored in order of expiry. The first has no predecessor and counts as started from
        // the beginning of time.
        const engine::DateTime startsAt = i == 0 ? engine::DateTime::MinValue() : subevents[i - 1].ExpiresAt();
        // Holds only for the stage right after the current one, once the current one is complete.
        // If stage 0 is current and complete, cell 1 gets the flag and cell 2 does not.
        const bool showStartsIn = i >= 1 && subevents[i - 1].IsComplete() && &subevents[i - 1] == current;
        cell.Setup(subevents[i], &subevents[i] == current, startsAt, showStartsIn,
                   {this, &TimeLimitedEventScreen::OpenArsenalOn});
    }
}

void TimeLimitedEventScreen::OpenArsenalOn(engine::Ref<WeaponData> weapon) {
    // The weapon and the special filter are set before the screen is shown, so the arsenal has
    // them when it opens.
    _arsenal->SetSelectedWeapon(weapon);
    _arsenal->SetShowSpecial(true);
    _control->ShowScreen(_screenArsenal);
}

void TimeLimitedEventScreen::UpdateStartMissionButton() {
    const engine::Ref<WeaponData> weapon = _mission->MissionWeapon();
    // The weapon is tested for null before its cache is asked. Expiry is part of the condition, so
    // the call from OnFrame disables the button once the event runs out while the window is open.
    const bool enabled = _interactor->IsRequirementMet() && _interactor->Level()->Region()->IsCached() && weapon &&
                         weapon->IsCached() && !_interactor->IsExpired();
    startMissionButton->SetInteractable(enabled);
}

void TimeLimitedEventScreen::UpdateRequirement() {
    const bool met = _interactor->IsRequirementMet();
    const int tier = _interactor->CurrentEvent()->TierRequirement();
    Activate(requirementMetIcon, met);
    Activate(requirementNotMetIcon, !met);
    _labelRequirement->SetText(engine::Localization::Format("TimeLimitedEventRequirementDescription", tier));
    // A requirement of tier 1 or lower hides the whole group, icons and text included if they sit
    // inside it; tier 2 is the first to show.
    Activate(_groupRequirement, tier > 1);
}

// Ignores which level was won. The redraw that follows is what grants the prize if this win was
// the last one needed.
void TimeLimitedEventScreen::OnLevelWon(engine::Ref<RegionData>, LevelData::Type, engine::Ref<LevelData>) {
    Interactor()->UpdateSelectedLevel();
    UpdateUI();
}

// Ignores the bundle's name and refreshes just the cells and the button, so an arriving download
// cannot trigger a grant as a full redraw could.
void TimeLimitedEventScreen::OnBundleReady(const std::string&) {
    if (!Interactor() || !_interactor->CurrentEvent()) return;
    UpdateSubeventCells();
    UpdateStartMissionButton();
}

engine::Routine TimeLimitedEventScreen::ShowWeaponCongratulationsProcess() {
    AWAIT(engine::Seconds(kCongratulationsDelaySeconds));
    // Without a thanks window the prize stays granted and only the congratulation is left out.
    if (_weaponThanks) _weaponThanks->Show(_weapon, _weapon->Title(), "", true, {}, false);
}

void TimeLimitedEventScreen::OnFrame() {
    TimeLimitedEventData& event = *Interactor()->CurrentEvent();
    if (!_interactor->IsSingleEvent()) {
        const TimeLimitedSubEventData* current = &event.CurrentSubEvent();
        // Expiry by time raises no event, so it is polled. When the second of three stages
        // expires, the pointer moves to the third; when the third expires, the pointer stays and
        // only IsExpired changes, hence both tests. The pointer starts as null, so the first pass
        // always redraws.
        if (current != _currentSubevent || _interactor->IsExpired() != _isExpired) {
            _currentSubevent = current;
            _isExpired = _interactor->IsExpired();
            _interactor->UpdateSelectedLevel();
            UpdateUI();
        }
    }
    ShowTimeLeft();
    UpdateStartMissionButton();
}

void TimeLimitedEventScreen::ShowTimeLeft() {
    const engine::TimeSpan left = _expireDate - AppDateTime::UtcNow();
    // "This event is expired" or "2d 5h 3m 10s" in the English game, the same words in the player's language else.
    if (_expireDate <= AppDateTime::UtcNow())
        return timeLeftLabel->SetText(engine::Localization::Get("TimeLimitedEventExpired"));
    timeLeftLabel->SetText(Utils::FormatTimeSpanEveryUnit(left));
}

void TimeLimitedEventScreen::OnStartMissionPressed() {
    // The browser's start flow reads its own button, which is drawn only while the map is open.
    _mission->UpdateUI();
    _mission->TryStartMission();
    // Marks this screen as the one to show when the player comes back to the menus from the game.
    App::MenusNavigationInfo().SetHasScreenToShowFromGame(true);
    App::MenusNavigationInfo().SetNextScreenToShow(*_timeLimitedScreen);
}

}  // namespace Menu
