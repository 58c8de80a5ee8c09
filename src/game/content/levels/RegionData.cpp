/*
 * Runs one city's levels: it builds a LevelList for each kind from the authored vectors, passes
 * the lists' events on with the kind added, and keeps the unlock state and the download request.
 * OnEnable must run before a list is looked up by kind. The selection is a kind held here plus a
 * level held by that kind's list, so a list remembers its choice while another kind is shown. Load
 * hands the lists their saved parts, then derives the kind to show from that progress.
 */
#include "game/content/levels/RegionData.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/delivery/Bundles.h"

namespace {

constexpr double kDaysARequestLasts = 3;

/// The arena's list is not saved.
constexpr std::pair<RegionData::SaveTag, LevelData::Type> kSavedLists[] = {
    {RegionData::SaveTag::Levels, LevelData::Type::Normal},
    {RegionData::SaveTag::SpecialLevels, LevelData::Type::Special},
    {RegionData::SaveTag::RepetitionLevels, LevelData::Type::Repetition},
    {RegionData::SaveTag::DailyLevels, LevelData::Type::Daily},
    {RegionData::SaveTag::TournamentLevels, LevelData::Type::WorldTour},
    {RegionData::SaveTag::TimeLimitedEventLevels, LevelData::Type::TimeEvent},
};

}  // namespace

REGISTER_TYPE(RegionData);

void RegionData::GlobalAttachments::Reflect(engine::Type<GlobalAttachments>& type) {
    type.Field("AttachToHead", &GlobalAttachments::AttachToHead)
        .Field("AttachToBody", &GlobalAttachments::AttachToBody)
        .Field("AttachToLeftHand", &GlobalAttachments::AttachToLeftHand)
        .Field("AttachToRightHand", &GlobalAttachments::AttachToRightHand)
        .Field("AttachToBelly", &GlobalAttachments::AttachToBelly);
}

void RegionData::Reflect(engine::Type<RegionData>& type) {
    type.Field("_title", &RegionData::_title)
        .Field("_sceneName", &RegionData::_sceneName)
        .Field("_uniqueId", &RegionData::_uniqueId)
        .Field("_normalLevelsData", &RegionData::_normalLevelsData)
        .Field("_specialLevelsData", &RegionData::_specialLevelsData)
        .Field("_repetitionLevelsData", &RegionData::_repetitionLevelsData)
        .Field("_dailyLevelsData", &RegionData::_dailyLevelsData)
        .Field("_tournamentLevelData", &RegionData::_tournamentLevelData)
        .Field("_timeEventLevelData", &RegionData::_timeEventLevelData)
        .Field("_pvpLevelData", &RegionData::_pvpLevelData)
        .Field("_regionPreviewPortrait", &RegionData::_regionPreviewPortrait)
        .Field("_backgroundPictureName", &RegionData::_backgroundPictureName)
        .Field("_homePictureName", &RegionData::_homePictureName)
        .Field("_manGlobalAttachments", &RegionData::_manGlobalAttachments)
        .Field("_womanGlobalAttachments", &RegionData::_womanGlobalAttachments)
        .Field("_includeInBuild", &RegionData::_includeInBuild);
}

// Each list must land at the index equal to its kind's enum value, because operator[] looks it up
// by that value. Without the clearing, a second enable would append new lists behind the old ones,
// and lookups would still reach the old ones.
void RegionData::OnEnable() {
    _levels.clear();
    AddList(LevelData::Type::Normal, _normalLevelsData);
    AddList(LevelData::Type::Special, _specialLevelsData);
    AddList(LevelData::Type::Repetition, _repetitionLevelsData);
    AddList(LevelData::Type::Daily, _dailyLevelsData);
    AddList(LevelData::Type::WorldTour, _tournamentLevelData);
    AddList(LevelData::Type::TimeEvent, _timeEventLevelData);
    AddList(LevelData::Type::PVP, _pvpLevelData);
}

// The deque leaves earlier lists in place as new ones are added, so references to them hold until
// _levels is cleared. A change in a list that is not of the selected kind also raises
// SelectedLevelChanged, so listeners need the kind argument to tell the cases apart.
void RegionData::AddList(LevelData::Type type, const std::vector<Level>& levels) {
    LevelList& list = _levels.emplace_back(this, type, levels);
    list.LevelCompleted.Add(this, [this, type](Level level) { LevelCompleted(type, level); });
    list.LevelWillWin.Add(this, [this, type](Level level) { LevelWillWin(type, level); });
    list.LevelWon.Add(this, [this, type](Level level) { LevelWon(type, level); });
    list.LevelFailed.Add(this, [this, type](Level level) { LevelFailed(type, level); });
    list.SelectedChanged.Add(this, [this, type](Level from, Level to) { SelectedLevelChanged(type, from, to); });
}

// Drops every listener of the region's events, so they must subscribe again after the next
// OnEnable. The number returns to -1, so the first region loses its automatic unlock until
// SetNumber is called again.
void RegionData::OnDisable() {
    _levels.clear();
    _selectedLevelType.reset();
    _isUnlocked = _isRequested = false;
    _number = -1;
    Unlocked.Clear();
    for (auto* event : {&LevelCompleted, &LevelWillWin, &LevelWon, &LevelFailed}) event->Clear();
    SelectedLevelChanged.Clear();
    SelectedLevelTypeChanged.Clear();
}

std::string RegionData::Title() const {
    return engine::Localization::Get(_title);
}

engine::Ref<LevelList> RegionData::ListOf(const LevelData* level) {
    const auto found = std::ranges::find_if(_levels, [&](const LevelList& list) { return list.Contains(level); });
    return found == _levels.end() ? nullptr : &*found;
}

// Compares the owner instead of searching the lists. Null gives false, so SetSelectedLevelList
// throws for null as well.
bool RegionData::Contains(const LevelList* list) const {
    return list && list->Region() == this;
}

std::vector<RegionData::Level> RegionData::AllLevels() const {
    std::vector<Level> levels;
    for (const LevelList& list : _levels) levels.insert(levels.end(), list.begin(), list.end());
    return levels;
}

RegionData::Level RegionData::FindUniqueIdLevel(const std::string& uniqueId) const {
    return Utils::FirstOrNone(AllLevels(), [&](const Level& level) { return level->UniqueId() == uniqueId; });
}

// Unfinished story levels come first, then special ones. With both lists finished it takes the
// first repetition level, which throws std::out_of_range if there is none.
RegionData::Level RegionData::GetRegionDefaultLevel() {
    if (const Level level = NormalLevels().FirstNotCompleted()) return level;
    if (const Level level = SpecialLevels().FirstNotCompleted()) return level;
    return MainRepetitionLevelData();
}

bool RegionData::IsUnlocked() const {
    // Region 0 is open without its flag being set, and the test switch opens the others, but an
    // empty region stays closed in both cases.
    return !IsEmpty() && (_number == 0 || _isUnlocked || TestController::Switches().beUnlockAllLevel);
}

void RegionData::Unlock() {
    if (IsEmpty()) return;
    // Read before the flag changes, because IsUnlocked depends on it. For region 0 the flag is
    // still set, but no event is raised and the selected kind stays as it was.
    const bool wasUnlocked = IsUnlocked();
    _isUnlocked = true;
    if (wasUnlocked) return;
    Unlocked();
    SetSelectedLevelType(LevelData::Type::Normal);
}

void RegionData::UnlockRegion() {
    for (const Level& level : NormalLevels()) level->Win();
    for (const Level& level : SpecialLevels()) level->Win();
    App::SaveGame();
}

void RegionData::SetSelectedLevelType(OptionalType type) {
    if (type == _selectedLevelType) return;
    // The old level must be read before the exchange, since SelectedLevel follows
    // _selectedLevelType. Going from Normal to Special raises the kind event first, then
    // SelectedLevelChanged with Special, the Normal list's level and the Special list's level.
    // Listeners of both already see the new kind.
    const Level oldLevel = SelectedLevel();
    const OptionalType oldType = std::exchange(_selectedLevelType, type);
    SelectedLevelTypeChanged(oldType, type);
    SelectedLevelChanged(type, oldLevel, SelectedLevel());
}

engine::Ref<LevelList> RegionData::SelectedLevelList() {
    return _selectedLevelType ? &(*this)[*_selectedLevelType] : nullptr;
}

void RegionData::SetSelectedLevelList(const LevelList* list) {
    if (!Contains(list)) throw std::invalid_argument("Selected level list doesn't belong to region");
    SetSelectedLevelType(list->LevelType());
}

RegionData::Level RegionData::SelectedLevel() {
    return _selectedLevelType ? SelectedLevelList()->Selected() : nullptr;
}

// A level from elsewhere throws before anything changes. The kind switches first, so on a change
// of kind SelectedLevelChanged reports the level that list had selected before, and only then does
// the list take the new one. The stored positions let RestoreSelectedLevels find the level again
// after loading.
void RegionData::SetSelectedLevel(Level level) {
    const engine::Ref<LevelList> list = ListOf(level);
    if (!list) throw std::invalid_argument("Selected level doesn't belong to region");
    SetSelectedLevelList(list);
    list->SetSelected(level);
    if (_selectedLevelType == LevelData::Type::Normal) _nomalLevelIndex = NormalLevels().IndexOf(level);
    if (_selectedLevelType == LevelData::Type::Special) _specialLevelIndex = SpecialLevels().IndexOf(level);
    App::SaveGame();
}

void RegionData::OnLevelPlayed(const LevelData*) {
    _lastTimePlayed = AppDateTime::UtcNow();
}

bool RegionData::IsRequested() {
    // Expiry is settled on reading, not by a timer, so this getter can clear the flag. Exactly 3
    // days still counts as requested; 3.1 days does not.
    if ((AppDateTime::UtcNow() - _lastTimePlayed).TotalDays() > kDaysARequestLasts) _isRequested = false;
    return _isRequested;
}

void RegionData::SetIsRequested(bool requested) {
    _isRequested = requested;
    // Restarts the count, so that a request for a city last played ten days ago does not lapse at
    // the next IsRequested call.
    if (requested) _lastTimePlayed = AppDateTime::UtcNow();
}

bool RegionData::IsCached() {
    return App::GetBundles()->IsRegionCached(this);
}

bool RegionData::IsReadyLevel(Level level) {
    return App::GetBundles()->IsRegionReady(this, level);
}

bool RegionData::IsSceneryCached() const {
    return App::GetBundles()->IsSceneryCached(_sceneName);
}

bool RegionData::Request(Level level) {
    return App::GetBundles()->RequestRegion(this, level);
}

void RegionData::Cache() {
    App::GetBundles()->CacheRegion(this);
}

void RegionData::Uncache() {
    App::GetBundles()->UncacheRegion(this);
}

engine::Ref<engine::Texture> RegionData::BackgroundPicture() const {
    return App::GetBundles()->LoadAsset<engine::Texture>(_backgroundPictureName);
}

engine::Ref<engine::Texture> RegionData::HomePicture() const {
    return HasCustomHomePicture() ? App::GetBundles()->LoadAsset<engine::Texture>(_homePictureName) : nullptr;
}

Framework::SaveValue RegionData::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    // Writes the computed state, not the flag, so a region 0 with special levels is saved as
    // unlocked, and Load then sets its flag and picks a kind for it.
    save.Set(SaveTag::Unlocked, IsUnlocked());
    for (const auto& [tag, type] : kSavedLists) save.Set(tag, (*this)[type].Save(document));
    save.Set(SaveTag::Requested, _isRequested);
    save.Set(SaveTag::NomalLevelsIndex, _nomalLevelIndex);
    save.Set(SaveTag::SpecialLevelsIndex, _specialLevelIndex);
    if (_lastTimePlayed != engine::DateTime::MinValue()) {
        save.Set(SaveTag::LastTimePlayed, Framework::SaveUtils::SaveDateTime(_lastTimePlayed));
    }
    return save;
}

void RegionData::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return;
    // The lists load first, because the selection steps below need their levels' progress. Missing
    // request, time and index keys leave the current values in place.
    for (const auto& [tag, type] : kSavedLists) (*this)[type].Load(save[tag], document);
    _isRequested = save.Entries().Get(SaveTag::Requested, _isRequested).ToBool();
    if (save.Has(SaveTag::LastTimePlayed))
        _lastTimePlayed = Framework::SaveUtils::LoadDateTime(save[SaveTag::LastTimePlayed]);
    _nomalLevelIndex = save.Entries().Get(SaveTag::NomalLevelsIndex, _nomalLevelIndex).ToInt();
    _specialLevelIndex = save.Entries().Get(SaveTag::SpecialLevelsIndex, _specialLevelIndex).ToInt();
    if (TestController::Switches().beUnlockAllLevel) RestoreSelectedLevels();
    _isUnlocked = save[SaveTag::Unlocked].ToBool();
    if (_isUnlocked) SelectTypeAfterLoad();
}

void RegionData::RestoreSelectedLevels() {
    const auto restore = [](LevelList& list, int index) {
        // Skips a position outside the list, such as 12 in a list of 10, where list[index] would
        // throw.
        if (index >= 0 && index < list.Count()) list.SetSelected(list[index]);
    };
    restore(NormalLevels(), _nomalLevelIndex);
    restore(SpecialLevels(), _specialLevelIndex);
}

// Sets the kind directly, so SelectedLevelTypeChanged is not raised. Open story levels give
// Normal; if they are done but a special level is open, Special; if both are done, Repetition.
// With beCancleGuide on the kind is Normal, yet the first repetition level is selected too.
void RegionData::SelectTypeAfterLoad() {
    const bool skipsGuide = TestController::Switches().beCancleGuide;
    if (skipsGuide || !NormalLevels().IsAllCompleted()) {
        _selectedLevelType = LevelData::Type::Normal;
    } else {
        _selectedLevelType = SpecialLevels().IsAllCompleted() ? LevelData::Type::Repetition : LevelData::Type::Special;
    }
    const bool startsRepeating = skipsGuide || _selectedLevelType == LevelData::Type::Repetition;
    if (startsRepeating && RepetitionLevels().Count() > 0) SetSelectedRepetitionIndex(0);
}
