/*
 * Holds the regions in order, passes their events on with the region added, and keeps the
 * selection and the history of levels to go back to. A region's number is its position in the
 * list, so numbers and indexes are interchangeable throughout. Progress runs in a chain: a
 * completed level arrives through the relayed event, the last special one unlocks the next region,
 * and that region's own event then selects it. Loading repeats the unlocking from the saved
 * completions before it settles the selection.
 */
#include "game/content/profile/RegionList.h"

#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/utils/CollectionUtils.h"

namespace UserSelf {

RegionList::RegionList(std::vector<Region> regions) : _regions(std::move(regions)) {
    for (int number = 0; const Region& region : _regions) {
        // Gives each region its position, from 0. SetSelected later stores this number as the
        // index into the list, so the order must not change afterwards.
        region->SetNumber(number++);
        Relay(region);
    }
}

// The handlers capture the region by value, so each keeps its own reference after this call has
// returned.
void RegionList::Relay(Region region) {
    using Type = LevelData::Type;
    region->Unlocked.Add(this, [=, this] {
        // Listeners hear of the unlocking while the old region is still selected; the selection
        // events follow.
        RegionUnlocked(region);
        SetSelected(region);
    });
    region->LevelCompleted.Add(this, [=, this](Type type, Level level) { OnLevelCompleted(region, type, level); });
    region->LevelWillWin.Add(this, [=, this](Type type, Level level) { RegionLevelWillWin(region, type, level); });
    region->LevelWon.Add(this, [=, this](Type type, Level level) { OnLevelWon(region, type, level); });
    region->LevelFailed.Add(this, [=, this](Type type, Level level) { RegionLevelFailed(region, type, level); });
    region->SelectedLevelChanged.Add(this, [=, this](OptionalType type, Level from, Level to) {
        RegionSelectedLevelChanged(region, type, from, to);
    });
    region->SelectedLevelTypeChanged.Add(
        this, [=, this](OptionalType from, OptionalType to) { RegionSelectedLevelTypeChanged(region, from, to); });
}

void RegionList::OnLevelCompleted(Region region, LevelData::Type type, Level level) {
    // Completion is announced before the next region opens, so listeners get the events in the
    // order of the story.
    RegionLevelCompleted(region, type, level);
    if (type == LevelData::Type::Special && level == region->SpecialLevels().Last()) UnlockNextRegion(region);
}

void RegionList::OnLevelWon(Region region, LevelData::Type type, Level level) {
    RegionLevelWon(region, type, level);
    // The first repeatable mission is a tutorial, after which the story goes on.
    if (type == LevelData::Type::Repetition && region->Number() == 0 && level->NumberOfWins() == 1) {
        region->SetSelectedLevelType(LevelData::Type::Normal);
    }
}

// Reads the whole list even after a match, so that a duplicate id is caught. An unknown id gives
// null, which Load uses to skip entries.
RegionList::Region RegionList::operator[](const std::string& uniqueId) const {
    Region found;
    for (const Region& region : _regions) {
        if (region->UniqueId() != uniqueId) continue;
        if (found) throw std::invalid_argument(fmt::format("Two regions have the unique id \"{}\"", uniqueId));
        found = region;
    }
    return found;
}

int RegionList::IndexOf(const RegionData* region) const {
    return Utils::IndexOf(_regions, region);
}

// Searches from the end, so the first hit is the furthest region. The result is null when none is
// unlocked, yet Load and LoadedSelection use it unchecked: one region has to be open by then.
RegionList::Region RegionList::Top() const {
    return Utils::FirstOrNone(_regions | std::views::reverse,
                              [](const Region& region) { return region->IsUnlocked(); });
}

std::vector<RegionList::Level> RegionList::AllLevels() const {
    std::vector<Level> levels;
    for (const Region& region : _regions) levels = Utils::ConcatLists(std::move(levels), region->AllLevels());
    return levels;
}

std::vector<RegionList::Level> RegionList::AllSpecialLevels() const {
    std::vector<Level> levels;
    for (const Region& region : _regions) levels = Utils::ConcatLists(std::move(levels), region->SpecialLevels());
    return levels;
}

RegionList::Level RegionList::FindUniqueIdLevel(const std::string& uniqueId) const {
    for (const Region& region : _regions) {
        if (const Level level = region->FindUniqueIdLevel(uniqueId)) return level;
    }
    return nullptr;
}

void RegionList::SetSelected(Region region) {
    if (!region) throw std::invalid_argument("Selected region can't be null");
    if (region->Number() == _selectedIndex) return;
    if (!Contains(region)) throw std::invalid_argument("Region not on region list");
    // The old region, level and kind are read before the index moves, because afterwards
    // Selected() answers for the new region.
    const Region oldRegion = Selected();
    const Level oldLevel = oldRegion->SelectedLevel();
    const OptionalType oldType = oldRegion->SelectedLevelType();
    _selectedIndex = region->Number();
    SelectedRegionChanged(oldRegion, region);
    // A change of region also counts as a change of kind and level. Both events carry the new
    // region, but their old values come from the region just left.
    RegionSelectedLevelTypeChanged(region, oldType, region->SelectedLevelType());
    RegionSelectedLevelChanged(region, region->SelectedLevelType(), oldLevel, region->SelectedLevel());
}

void RegionList::SetSelectedLevelList(const LevelList* list) {
    const Region region = list ? list->Region() : nullptr;
    // Throws for a null list, whose region is null too, so the next line is reached only with a
    // region.
    SetSelected(region);
    region->SetSelectedLevelList(list);
}

void RegionList::SetSelectedLevel(Level level) {
    // Must run before the selection moves, as it stores the level being left. With history 3 and
    // level 5 selected, choosing 8 makes the history 3, 5; returning to 5 adds nothing, since 5 is
    // already there.
    if (!Utils::Contains(_levelHistory, level) && CanPushToHistory(SelectedLevel()))
        _levelHistory.push_back(SelectedLevel());
    SetSelected(level->Region());
    level->Region()->SetSelectedLevel(level);
}

bool RegionList::CanPushToHistory(const LevelData* level) {
    return level && !level->IsTournament() && !level->IsTimeEvent();
}

RegionList::Level RegionList::PreviousSelectedLevel(bool pop) {
    // Without a history the selected region's default level stands in, and there is nothing to
    // pop.
    if (_levelHistory.empty()) return Selected()->GetRegionDefaultLevel();
    // Copied rather than referenced, because pop_back destroys the element.
    const Level previous = _levelHistory.back();
    if (pop) _levelHistory.pop_back();
    return previous;
}

void RegionList::UnlockNextRegion(const RegionData* region) {
    const int next = IndexOf(region) + 1;
    // The last region has no successor: of 5 regions, index 4 gives 5 and nothing happens.
    if (next < Count()) _regions[next]->Unlock();
}

// The first region also gets its normal levels completed; the others only their special ones. The
// last region's special levels are left out: with 5 regions, a count of 2 covers regions 0 and 1,
// and a count of 9 covers 0 to 3. A count of 0 completes nothing but still saves.
void RegionList::UnlockRegion(int count) {
    const auto complete = [](const LevelList& list) {
        for (const Level& level : list) level->SetIsCompleted(true);
    };
    if (count > 0) complete(_regions.at(0)->NormalLevels());
    for (int number = 0; number < std::min(count, Count() - 1); ++number) complete(_regions[number]->SpecialLevels());
    App::SaveGame();
}

Framework::SaveValue RegionList::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::SelectIndex, _selectedIndex);
    // Regions are keyed by id and so survive a new order, while the selection is stored as a
    // position.
    for (const Region& region : _regions) save.Set(region->UniqueId(), region->Save(document));
    return save;
}

void RegionList::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    // Anything but an object leaves the selection and history as they were.
    if (!save.IsObject()) return;
    for (const auto& [uniqueId, value] : save.Entries()) {
        if (const Region region = (*this)[uniqueId]) region->Load(value, document);
    }
    for (const Region& region : _regions) {
        // The check for emptiness guards Last(). This pass is also what opens regions after
        // UnlockRegion has marked levels completed.
        if (!region->IsEmpty() && region->SpecialLevels().Last()->IsCompleted()) UnlockNextRegion(region);
    }
    // Follows the unlocking for two reasons: Top() has to count the regions just opened, and an
    // unlocking may itself have moved the selection through Relay.
    _selectedIndex = LoadedSelection(save);
    _levelHistory.push_back(Top()->SelectedLevel());
}

int RegionList::LoadedSelection(const Framework::SaveValue& save) const {
    const int top = Top()->Number();
    if (!save.Has(SaveTag::SelectIndex)) return TestController::Switches().beUnlockAllLevel ? 0 : top;
    const int saved = save[SaveTag::SelectIndex].ToInt();
    // Keeps the selection within the unlocked regions. With top 3, a saved 1 stays 1, while 5 and
    // -1 both become 3.
    return saved < 0 ? top : std::min(saved, top);
}

}  // namespace UserSelf
