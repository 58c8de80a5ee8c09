/*
 * Orders levels of one type, passes on their events and keeps one of them selected. The
 * constructor gives each level its place and subscribes to it; a win then moves the selection
 * forward, never past Top. Saves hold the levels by position, while LegacyLoad reads an older form
 * keyed by id. Both loads finish by selecting the top level, which depends on the completion flags
 * just read.
 */
#include "game/content/levels/LevelList.h"

#include "game/app/TestController.h"
#include "game/app/utils/CollectionUtils.h"

LevelList::LevelList(engine::Ref<RegionData> region, LevelData::Type levelType, std::vector<Level> levels)
    : _region(region), _levelType(levelType), _levels(std::move(levels)) {
    // The handlers capture this, so the list must stay at the same address while they are
    // attached. Each also holds its level, which lets the list's events say which one they
    // concern.
    for (int number = 0; const Level& level : _levels) {
        level->SetPlace(region, levelType, number++);
        level->Completed.Add(this, [this, level] { LevelCompleted(level); });
        level->WillWin.Add(this, [this, level] { LevelWillWin(level); });
        level->Won.Add(this, [this, level] { OnLevelWon(level); });
        level->Failed.Add(this, [this, level] { LevelFailed(level); });
    }
    // Set directly, so SelectedChanged is not raised; an empty list leaves the selection null.
    if (!_levels.empty()) _selected = _levels.front();
}

// LevelWon is raised before the selection moves, so its listeners still see the old one. The step
// starts from the selected level, not from the one won: with index 2 selected and the top at 6, it
// goes to 3; from 6, min(7, 6) stays at 6.
void LevelList::OnLevelWon(Level level) {
    LevelWon(level);
    if (level->IsRepetition() || level->IsTimeEvent() || level->IsTournament()) return;
    // Replaying an early level walks forward one level at a time.
    SetSelected(_levels.at(std::min(IndexOf(_selected) + 1, IndexOf(Top()))));
}

LevelList::Level LevelList::operator[](const std::string& uniqueId) const {
    return Utils::FirstOrNone(_levels, [&](const Level& level) { return level->UniqueId() == uniqueId; });
}

int LevelList::IndexOf(const LevelData* level) const {
    return Utils::IndexOf(_levels, level);
}

// Selecting the same level again returns before the membership check and raises nothing. Otherwise
// the new selection is in place when listeners hear of it.
void LevelList::SetSelected(Level level) {
    if (level == _selected) return;
    if (!Contains(level)) throw std::invalid_argument("Selected level doesn't belong to list");
    const Level old = std::exchange(_selected, level);
    SelectedChanged(old, level);
}

bool LevelList::IsLevelComplete(int number) const {
    return number >= 0 && number < Count() && _levels[number]->IsCompleted();
}

// Searches from the end, and a completed level counts even if it is not reached. Null if no level
// qualifies.
LevelList::Level LevelList::Top() const {
    for (int number = Count() - 1; number >= 0; --number) {
        if (IsReached(number) || IsLevelComplete(number)) return _levels[number];
    }
    return nullptr;
}

std::vector<LevelList::Level> LevelList::Unlocked() const {
    return Utils::Where(_levels,
                        [&](const Level& level) { return !level->IsCompleted() && IsReached(IndexOf(level)); });
}

std::vector<LevelList::Level> LevelList::UnlockedAndCompleted() const {
    return Utils::Where(_levels, [&](const Level& level) { return level->IsCompleted() || IsReached(IndexOf(level)); });
}

// Ignores whether the level is reached, unlike Unlocked.
LevelList::Level LevelList::FirstNotCompleted() const {
    return Utils::FirstOrNone(_levels, [](const Level& level) { return !level->IsCompleted(); });
}

Framework::SaveValue LevelList::Save(const Framework::SaveDocument& document) {
    Framework::SaveArray levels;
    for (const Level& level : _levels) levels.Add(level->Save(document), level->AssetName());
    Framework::SaveObject save;
    save.Set(SaveTag::Levels, std::move(levels));
    return save;
}

// Entries match levels by position, so reordering the list would hand progress to other levels.
// With 10 saved and 12 in the list, the last two keep their state.
void LevelList::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return;
    const Framework::SaveArray& saved = save[SaveTag::Levels].Elements();
    for (std::size_t number = 0; number < std::min(saved.Count(), _levels.size()); ++number) {
        _levels[number]->Load(saved[number], document);
    }
    SelectTopAfterLoad();
}

// Each key, remapped if idRemap is given, is looked up in levelIds, and its position there picks
// the level. The order of levelIds must therefore match the list; unknown keys are skipped.
void LevelList::LegacyLoad(const Framework::SaveValue& save, const Framework::SaveDocument& document,
                           std::span<const std::string_view> levelIds,
                           const std::function<std::string(const std::string&)>& idRemap) {
    if (!save.IsObject()) return;
    for (const auto& [key, value] : save.Entries()) {
        const int number = Utils::IndexOf(levelIds, idRemap ? idRemap(key) : key);
        if (number >= 0 && number < Count()) _levels[number]->Load(value, document);
    }
    SelectTopAfterLoad();
}

// Writes the selection without raising SelectedChanged. With the unlock switch on, loaded levels
// all count as completed and Top would jump to the far end, so the selection is left alone.
void LevelList::SelectTopAfterLoad() {
    if (!TestController::Switches().beUnlockAllLevel) _selected = Top();
}
