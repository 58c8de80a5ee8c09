/*
 * Holds the rules that mission browsers share for reading and moving the player's selection. All
 * state lives in the player's profile; these functions read it afresh on each call and write
 * changes back to it. Its events then reach the browsers through Listen, so a step does not
 * refresh anything itself. StopListening undoes Listen for the same owner.
 */
#include "game/menus/missions/MissionSelection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/menus/map/Region.h"

namespace Menu::MissionSelection {

namespace {

/// Up to this story mission the guide is skipped with the player's own weapon.
constexpr int GuidedLevels = 3;

UserSelf::RegionList& PlayerRegions() {
    return App::User()->Regions();
}

}  // namespace

engine::Ref<WeaponData> MissionWeapon() {
    const auto& regions = PlayerRegions();
    const auto level = regions.SelectedLevel();
    const auto selectedWeapon = App::User()->SelectedWeapon();
    // With the switch on, normal levels up to number 3 ignore the mission's weapon override; level
    // 4 follows it again.
    if (level && level->Number() <= GuidedLevels && TestController::Switches().beCancleGuide &&
        regions.SelectedLevelType() == LevelData::Type::Normal) {
        return selectedWeapon;
    }
    if (!level) return selectedWeapon;
    const auto weapon = level->CurrentMissionInfo().WeaponOverride();
    // A mission without an override is played with the selected weapon.
    return weapon ? weapon : selectedWeapon;
}

void StepRegion(int step) {
    auto& regions = PlayerRegions();
    const int next = regions.IndexOf(&*regions.Selected()) + step;
    // With 4 regions and the last selected, a step of 1 gives 3 + 1 = 4, which is out of range, so
    // the selection stays.
    if (next < 0 || next >= regions.Count()) return;
    regions.SetSelected(regions[next]);
}

// Finds a level's place among the unlocked and completed ones of the selected list, comparing by
// address, so the place can differ from the level's number. The count is optional and is filled in
// even when the level is not found, but left untouched when there is no list.
int BrowsableIndex(const LevelData& level, int* count) {
    const auto list = PlayerRegions().SelectedLevelList();
    if (!list) return -1;
    const auto browsable = list->UnlockedAndCompleted();
    if (count) *count = static_cast<int>(browsable.size());
    const auto at =
        std::find_if(browsable.begin(), browsable.end(), [&](const auto& each) { return &*each == &level; });
    return at == browsable.end() ? -1 : static_cast<int>(at - browsable.begin());
}

void StepMission(int step) {
    auto& regions = PlayerRegions();
    const auto list = regions.SelectedLevelList();
    const auto level = regions.SelectedLevel();
    // Repetition missions are not stepped through.
    if (!list || !level || regions.SelectedLevelType() == LevelData::Type::Repetition) return;
    int count = 0;
    const int index = BrowsableIndex(*level, &count);
    const int next = index + step;
    // The index needs its own check: a level that is not found gives -1, and a step of 1 would
    // turn that into 0, a valid place.
    if (index < 0 || next < 0 || next >= count) return;
    regions.SetSelectedLevel(list->UnlockedAndCompleted().at(static_cast<std::size_t>(next)));
}

std::string RewardText(const std::string& format, int coins) {
    const float multiplier = App::SoftCurrencyRewardsMultiplier();
    std::string text = engine::Localization::Format(format, coins);
    // With no boost the plain amount is enough, and no "+ 0" is added.
    if (multiplier == 1.0f) return text;
    // The bonus is shown as it is, fraction and all.
    const float bonus = (multiplier - 1.0f) * static_cast<float>(coins);
    return text + " + " + engine::Localization::Format(format, fmt::format("{}", bonus));
}

bool IsRepetitionLike(const LevelData& level) {
    return level.IsRepetition() || level.IsDaily() || level.IsTimeEvent() || level.IsTournament();
}

bool WeaponAwaitsDownload(const LevelData& level) {
    const auto weapon = MissionWeapon();
    // Daily missions never wait here, even when their weapon is not ready.
    return weapon && !weapon->IsReady() && !level.IsDaily();
}

void SelectCentredRegion(const engine::Ref<engine::SceneObject>& page) {
    // A null page, or an object that is not a region page, ends up as null and selects nothing.
    const auto region = page ? page->GetComponent<Region>() : nullptr;
    // Selecting the region already selected would centre the page again, and so on for ever.
    if (region && region->Data() != PlayerRegions().Selected()) PlayerRegions().SetSelected(region->Data());
}

void SelectReachableRegion() {
    if (!App::Instance()) return;
    auto& regions = PlayerRegions();
    // If region 5 is selected while 3 is the top one, the selection falls back to 3; a selection
    // at or below the top is kept.
    if (regions.Selected()->Number() > regions.Top()->Number()) regions.SetSelected(regions.Top());
}

// The owner is the key for each subscription, and each handler holds its own copy of the callback
// and drops the event's arguments.
void Listen(engine::Component& owner, std::function<void()> refresh) {
    auto& regions = PlayerRegions();
    regions.SelectedRegionChanged.Add(&owner, [refresh](const auto&, const auto&) { refresh(); });
    regions.RegionSelectedLevelChanged.Add(
        &owner, [refresh](const auto&, const auto&, const auto&, const auto&) { refresh(); });
    regions.RegionLevelWon.Add(&owner, [refresh](const auto&, const auto&, const auto&) { refresh(); });
    regions.RegionUnlocked.Add(&owner, [refresh](const auto&) { refresh(); });
    // Energy is shown by the top bar; the browsers only listen.
    App::User()->EnergyChanged.Add(&owner, [](int, int) {});
    App::GetBundles()->BundleCached.Add(&owner, [refresh](const std::string&) { refresh(); });
}

// Mirrors Listen event by event; a subscription added there needs its removal here, or it would
// outlast this call.
void StopListening(const engine::Component& owner) {
    // The profile and the bundles are reached through the app, so nothing is removed once it is
    // gone.
    if (!App::Instance()) return;
    auto& regions = PlayerRegions();
    regions.SelectedRegionChanged.RemoveAll(&owner);
    regions.RegionSelectedLevelChanged.RemoveAll(&owner);
    regions.RegionLevelWon.RemoveAll(&owner);
    regions.RegionUnlocked.RemoveAll(&owner);
    App::User()->EnergyChanged.RemoveAll(&owner);
    App::GetBundles()->BundleCached.RemoveAll(&owner);
}

}  // namespace Menu::MissionSelection
