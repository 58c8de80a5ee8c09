/*
 * Turns the remote configuration into game state: test groups, sniper requirements, the first
 * session's control default and level bans. OnRemoteConfigChanged drives the assignment, taking
 * each rule through AssignedGroup and then updating the levels. The records come from
 * RemoteConfig, which supplies defaults when a section is absent, so the code reads them without
 * checking. The user profile must be loaded before the levels are updated. Small helpers for
 * icons, number texts and regional details complete it.
 */
#include "game/app/config/AppConfig.h"

#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/JavaBridge.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/events/special/SpecialLevelData.h"

namespace {

struct AssignmentRule {
    ABTest test;
    /// The configuration can end the test for everyone.
    bool canFinish = true;
    /// Without chances the test stays unassigned instead of taking group 0.
    bool waitsForChances = false;
};

// The two touch-control tests have no rule here, so this table assigns them no group.
constexpr AssignmentRule kAssignmentRules[] = {
    {ABTest::NoBallistics},
    {.test = ABTest::DynamicDifficulty, .canFinish = false},
    {.test = ABTest::NewRegion1Ending, .canFinish = false},
    {.test = ABTest::ComebackGifts, .canFinish = false},
    {.test = ABTest::Powerups, .waitsForChances = true},
    {ABTest::Economy},
    {ABTest::MenuVideoBonus},
    {ABTest::IAPPricing},
    {ABTest::NewWeaponEvolution},
    {ABTest::MostWanted},
    {ABTest::MonthlyCard},
    {ABTest::Interstitials},
    {ABTest::MissionFunnel},
    {ABTest::BuyUpgradesWithHardCurrency},
    {ABTest::RewardBoost},
};

// The order decides: an ending group beats a stored one, and a stored one beats a draw. With an
// ending group of 2 and a stored group of 1 the result is 2. An ending value of 0 means the test
// still runs.
int AssignedGroup(const AssignmentRule& rule) {
    if (rule.canFinish && App::CheckABFinish(rule.test) != 0) return App::CheckABFinish(rule.test);
    if (App::GetABTestGroup(rule.test) != UnassignedABTestGroup) return App::GetABTestGroup(rule.test);
    const int drawn = App::GetABTestRandomGroup(rule.test);
    return drawn == UnassignedABTestGroup && !rule.waitsForChances ? 0 : drawn;
}

}  // namespace

void App::LevelBan::Reflect(engine::Type<LevelBan>& type) {
    type.Field("Id", &LevelBan::Id).Field("RepetitionNumber", &LevelBan::RepetitionNumber);
}

void App::Config::Reflect(engine::Type<Config>& type) {
    type.Field("ABTests", &Config::ABTests)
        .Field("ABFinish", &Config::ABFinish)
        .Field("BannedLevels", &Config::BannedLevels)
        .Field("DefaultControlTouch", &Config::DefaultControlTouch);
}

void App::LevelsConfig::Reflect(engine::Type<LevelsConfig>& type) {
    type.Field("SpecialLevelsRequireSniper", &LevelsConfig::SpecialLevelsRequireSniper);
}

// Without remote data each listed test has the single chance 0. That sums to 0, so nothing is
// drawn, and AssignedGroup settles on group 0 unless the rule waits for chances.
App::Config::Config() {
    for (const ABTest test : engine::EnumValues<ABTest>()) {
        if (IsTouchControlTest(test)) continue;
        ABTests[engine::EnumName(test)] = {0};
        if (test != ABTest::DynamicDifficulty && test != ABTest::ComebackGifts) ABFinish[engine::EnumName(test)] = 0;
    }
}

std::vector<float> App::Config::GetABTestChances(ABTest test) const {
    return Utils::Fetch(ABTests, engine::EnumName(test), {0});
}

const App::Config& App::GetConfig() {
    return RemoteConfig::Get<Config>("App");
}

const App::LevelsConfig App::LevelsConfig::Default{};

const App::LevelsConfig& App::GetLevelsConfig() {
    return RemoteConfig::GetOrDefault<LevelsConfig>("LevelsConfig");
}

// The chances are weights and need not add up to 1. With {1, 3} the sum is 4; a draw of 2.5 is not
// below 1, becomes 1.5, and is below 3, so the group is 1.
int App::GetABTestRandomGroup(ABTest test) {
    const std::vector<float> chances = GetConfig().GetABTestChances(test);
    const float sum = std::accumulate(chances.begin(), chances.end(), 0.0f);
    if (sum == 0) return UnassignedABTestGroup;
    float draw = engine::Random::Range(0.0f, sum);
    for (int group = 0; const float chance : chances) {
        if (draw < chance) return group;
        draw -= chance;
        ++group;
    }
    // Reached when the draw equals the sum or rounding carries it past the last group. The result
    // then counts as no draw.
    return UnassignedABTestGroup;
}

int App::CheckABFinish(ABTest test) {
    return Utils::Fetch(GetConfig().ABFinish, engine::EnumName(test), 0);
}

// Running this again keeps groups already assigned, because AssignedGroup returns a stored group
// before it would draw a new one.
void App::OnRemoteConfigChanged() {
    engine::Log::Info("BannedLevels {}", GetConfig().BannedLevels.size());
    for (const AssignmentRule& rule : kAssignmentRules) SetABTestGroup(rule.test, AssignedGroup(rule));
    UpdateLevelsConfig();
}

void App::UpdateLevelsConfig() {
    for (const engine::Ref<LevelData>& level : _userProfile->Regions().AllLevels()) {
        if (const auto special = level.As<SpecialLevelData>())
            special->SetMustUseSniper(GetLevelsConfig().SpecialLevelsRequireSniper);
    }
    // Limited to the first session, so the remote default does not replace the value that a later
    // session loads from the save.
    if (_isFirstSession) _useTouchControls = GetConfig().DefaultControlTouch;
}

// A completed first level in the first region marks a player who is not new.
void App::CheckABTestOldUser() {
    if (_userProfile->Regions()[0]->NormalLevels().IsLevelComplete(0)) ResetNewUserOnlyTests();
}

// Covers every test in the map that is still unassigned. Once the group is 0 instead of -1,
// AssignedGroup finds it stored and makes no later draw, even for a rule that waits for chances.
void App::ResetNewUserOnlyTests() {
    for (auto& [test, group] : _abTestsGroups) {
        if (group == UnassignedABTestGroup) group = 0;
    }
}

bool App::IsLevelBanned(const LevelData* level) {
    return std::ranges::any_of(GetConfig().BannedLevels, [level](const LevelBan& ban) {
        // For a repeating level the number must match too: a ban with RepetitionNumber 2 applies
        // at exactly two wins and lifts at three. For other levels the id alone decides.
        const bool repeats = level->IsRepetition() || level->IsDaily() || level->IsTimeEvent() || level->IsTournament();
        return ban.Id == level->UniqueId() && (!repeats || ban.RepetitionNumber == level->NumberOfWins());
    });
}

engine::Ref<engine::Texture> App::GetHeadIcon(int index, int type) {
    // An unknown index or type falls back to entry 0, so the list needs at least one entry. Index
    // 3 with type 5 gives the normal picture of entry 0, not of entry 3.
    const bool isKnown = index >= 0 && index < HeadIconCount() && (type == 0 || type == 1);
    const HeadIconConfig& icon = Instance()->_headIcons.at(isKnown ? index : 0);
    return type == 1 ? icon._headBigPic : icon._headNomalPic;
}

std::string App::AdjustTimeByHour(int seconds) {
    return Utils::FormatClock(seconds);
}

std::string App::GetIntNumberToString(int type, int num) {
    return type == 1 ? engine::Format(engine::Localization::Get("SoftCurrency"), num) : std::to_string(num);
}

// Each value is left empty when its Java class or object cannot be had. The locale receives the
// bare language and the region the country, such as "en" and "US".
void App::GetRegionalInfo(std::string& locale, std::string& region, std::string& timeZone) {
    engine::JavaBridge& java = engine::JavaBridge::Get();
    const engine::JavaHandle locales = java.FindClass("java.util.Locale");
    const engine::JavaHandle current = locales ? locales->Call<engine::JavaHandle>("getDefault") : nullptr;
    const engine::JavaHandle timeZones = java.FindClass("com.kelvora.framework.JavaTimeZone");
    region = current ? current->Call<std::string>("getCountry") : "";
    locale = current ? current->Call<std::string>("getLanguage") : "";
    timeZone = timeZones ? timeZones->Call<std::string>("GetTimeZone") : "";
}
