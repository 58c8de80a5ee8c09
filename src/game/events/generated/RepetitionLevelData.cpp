/*
 * Picks the mission of a repeatable level from its rows, using the loaded scene, the number of
 * wins and a seed derived from that number. The pick is not stored: each call works it out again,
 * and the same wins and tables give the same row. Callers reach it through CurrentMissionInfo,
 * which turns a level without rows into a content error.
 */
#include "game/events/generated/RepetitionLevelData.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/delivery/RandomGenerator.h"

namespace {

constexpr int kBannedSeedMask = 0x3039;

// The result points into the given table, so it must not outlive a change to that vector.
template <class Row, class Predicate>
RepetitionLevelData::ILevel* FindRow(std::vector<Row>& rows, Predicate predicate) {
    const auto found = std::ranges::find_if(rows, predicate);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_TYPE(RepetitionLevelData);

void RepetitionLevelData::RepetitionMissionInfo::Reflect(engine::Type<RepetitionMissionInfo>& type) {
    type.Base<MissionInfo>().Field("_missionRewardOverride", &RepetitionMissionInfo::_missionRewardOverride);
}

RewardsData::Info RepetitionLevelData::RepetitionMissionInfo::MissionReward() const {
    return App::UseNewRepetitionReward() ? _missionRewardOverride : MissionInfo::MissionReward();
}

void RepetitionLevelData::RandomLevel::Reflect(engine::Type<RandomLevel>& type) {
    type.Field("_weight", &RandomLevel::Weight).Field("_missionInfo", &RandomLevel::Info);
}

void RepetitionLevelData::FixedLevel::Reflect(engine::Type<FixedLevel>& type) {
    type.Field("_numberOfWins", &FixedLevel::NumberOfWins).Field("_missionInfo", &FixedLevel::Info);
}

void RepetitionLevelData::Reflect(engine::Type<RepetitionLevelData>& type) {
    type.Base<LevelData>()
        .Field("_levels", &RepetitionLevelData::_levels)
        .Field("_initialSeed", &RepetitionLevelData::_initialSeed)
        .Field("_fixedLevels", &RepetitionLevelData::_fixedLevels)
        .Field("_mapTitle", &RepetitionLevelData::_mapTitle)
        .Field("_bannedSeeds", &RepetitionLevelData::_bannedSeeds)
        .Field("_skipable", &RepetitionLevelData::_skipable);
}

int RepetitionLevelData::RepetitionSeed() const {
    // Adding in 64 bits avoids signed overflow; the cast then wraps a sum that is too large for an
    // int.
    const auto seed = static_cast<int>(std::int64_t{_initialSeed} + NumberOfWins());
    // The replacement depends on the seed alone, so a retry gets the same one: a banned 10 becomes
    // 12339.
    return Utils::Contains(_bannedSeeds, seed) ? seed ^ kBannedSeedMask : seed;
}

RepetitionLevelData::ILevel* RepetitionLevelData::CurrentLevel() {
    // First, so that a win counted while the scene is still loaded does not switch the mission
    // under the player.
    if (ILevel* row = GetLoadedLevel()) return row;
    if (ILevel* row = GetFixedLevel()) return row;
    return GetRandomLevel();
}

RepetitionLevelData::ILevel* RepetitionLevelData::GetLoadedLevel() {
    const auto isLoaded = [](const ILevel& row) { return row.Info.SceneName() == engine::Scenes::CurrentName(); };
    ILevel* row = FindRow(_levels, isLoaded);
    return row ? row : FindRow(_fixedLevels, isLoaded);
}

RepetitionLevelData::ILevel* RepetitionLevelData::GetFixedLevel() {
    // Without random rows the fixed ones form a loop by position, and their own NumberOfWins is
    // ignored: 3 rows and 7 wins give row 1.
    if (_levels.empty() && !_fixedLevels.empty()) return &_fixedLevels[NumberOfWins() % _fixedLevels.size()];
    return FindRow(_fixedLevels, [this](const FixedLevel& row) { return row.NumberOfWins == NumberOfWins(); });
}

RepetitionLevelData::ILevel* RepetitionLevelData::GetRandomLevel() {
    if (_levels.empty()) return nullptr;
    float total = 0;
    for (const RandomLevel& row : _levels) total += row.Weight;
    // A new generator for each call makes the draw repeatable. With weights 1, 2 and 1 and a draw
    // of 2.5, the first row leaves 1.5, which is below 2, so the second is taken. Reordering rows
    // or changing weights changes the mission a seed leads to.
    float draw = total == 0 ? 0 : Framework::RandomGenerator(RepetitionSeed()).Range(0.0f, total);
    for (RandomLevel& row : _levels) {
        if (draw < row.Weight) return &row;
        draw -= row.Weight;
    }
    // Reached when the weights add up to zero, as no row can then be above the draw.
    return &_levels.front();
}

void RepetitionLevelData::Skip() {
    SetNumberOfWins(NumberOfWins() + 1);
    // Recent fails also count towards the frustration gift in Gifts, so a skip starts that count
    // afresh.
    ResetRecentFails();
}

MissionInfo& RepetitionLevelData::CurrentMissionInfo() {
    ILevel* row = CurrentLevel();
    if (!row) throw engine::ContentError(Describe() + " has no mission");
    return row->Info;
}

bool RepetitionLevelData::RequirementsBlockProgress() {
    return !App::UseRepetitionNoRequired();
}

std::string RepetitionLevelData::MapTitle() {
    return engine::Localization::Get(_mapTitle);
}

std::string RepetitionLevelData::BriefMenus() {
    return engine::Localization::Get(MissionCode() + "BriefMenus");
}
