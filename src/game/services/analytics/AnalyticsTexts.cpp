/*
 * Builds short texts from the profile's regions, levels and weapons for use as event values. Small
 * helpers choose a prefix for the level's kind and decide whether its number or its wins identify
 * it; the public functions join these into padded, fixed patterns. Nothing is stored here, so each
 * text shows the profile at the time of the call.
 */
#include "game/services/analytics/AnalyticsTexts.h"

#include "engine/core/Format.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/services/analytics/Analytics.h"

namespace AnalyticsTexts {
namespace {

// A number past the end of the list is written as itself, and a negative one becomes "Neg".
std::string PrefixOf(int number, const std::vector<std::string>& prefixes) {
    if (number < 0) return "Neg";
    return number < std::ssize(prefixes) ? prefixes[number] : std::to_string(number);
}

bool IsCountedByWins(const LevelData& level) {
    return level.IsRepetition() || level.IsTournament() || level.IsTimeEvent();
}

std::string KindText(const LevelData& level) {
    if (level.IsRepetition()) return RepetitionPrefix(level.Number());
    if (level.IsTournament()) return PrefixOf(level.Number(), Analytics::TournamentIndexPrefixes);
    if (level.IsTimeEvent()) return std::to_string(level.Number());
    // The first letter of the enumerator's name, so renaming a level type changes the reported
    // texts.
    return engine::EnumName(level.LevelType()).substr(0, 1);
}

int FurthestNumber(const LevelList& levels) {
    const auto top = levels.Count() > 0 ? levels.Top() : nullptr;
    return top ? top->Number() : 0;
}

int WinsOf(const LevelList& levels, int number) {
    // A list too short to hold this level counts as 0 wins.
    return number < levels.Count() ? WinsBucket(*levels[number]) : 0;
}

}  // namespace

int WinsBucket(const LevelData& level) {
    constexpr int kCountedSingly = 150;
    const int wins = level.NumberOfWins();
    // 149 stays 149, while 150 to 159 all give 150.
    return wins < kCountedSingly ? wins : wins - wins % 10;
}

int GetBucket(int value, int initial, int ratio) {
    if (value < initial) return value;
    // Dividing the value keeps the product from overflowing. `initial` must be above 0 and `ratio`
    // above 1, or the loop does not end. For 45, 10 and 2 the bucket goes 10, 20, 40 and stops, as
    // 40 exceeds 22.
    int bucket = initial;
    while (bucket <= value / ratio) bucket *= ratio;
    return bucket;
}

std::string RepetitionPrefix(int number) {
    return PrefixOf(number, Analytics::RepetitionIndexPrefixes);
}

std::string GetLevelNumber(const LevelData& level) {
    // Daily levels show their wins here, whereas GetLevelDesc shows their number.
    return engine::ToText(IsCountedByWins(level) || level.IsDaily() ? WinsBucket(level) : level.Number(), "D3");
}

std::string GetRegionAndType(const LevelData& level) {
    return level.Region() ? engine::Format("{0}_{1}", level.Region()->Number(), KindText(level)) : "Unlinked";
}

std::string GetLevelDesc(const LevelData& level) {
    if (!level.Region()) return "Unlinked";
    return engine::Format("{0}_{1:D3}", GetRegionAndType(level),
                          IsCountedByWins(level) ? WinsBucket(level) : level.Number());
}

std::string CurrentLevelDesc() {
    const auto level = App::User()->Regions().SelectedLevel();
    return level ? GetLevelDesc(*level) : "None";
}

std::string TopLevelsDesc() {
    // Needs at least one region, since the top one is dereferenced unchecked.
    RegionData& top = *App::User()->Regions().Top();
    return engine::Format("{0}_N{1:D3}S{2:D3}R{3:D3}M{4:D3}", top.Number(), FurthestNumber(top.NormalLevels()),
                          FurthestNumber(top.SpecialLevels()), WinsOf(top.RepetitionLevels(), 0),
                          WinsOf(top.RepetitionLevels(), 1));
}

std::string GetWeaponText(const WeaponData& weapon) {
    std::string partLevels;
    // Part levels are joined without a separator: 1, 0 and 3 give "103".
    for (const auto& part : weapon.PartsUpgrades()) partLevels += std::to_string(part->GetUpgradeLevel());
    return engine::Format("{0}_{1:D3}_{2}", weapon.AssetName(), weapon.UpgradedParams().Level(), partLevels);
}

std::string SelectedWeaponText() {
    const auto weapon = App::User()->SelectedWeapon();
    return weapon ? GetWeaponText(*weapon) : "None_00";
}

}  // namespace AnalyticsTexts
