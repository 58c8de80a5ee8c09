/*
 * Reports the life of a level from play through start to win, completion or loss, and keeps the
 * counters behind those reports in Preferences. It also runs a funnel between levels: LogPPStatus
 * takes a snapshot after a win and clears the funnel's records, other code notes what the player
 * does meanwhile, and the first start of a new level that is not daily sends the result through
 * LogPPSolution. LogPPDelivery reads the same snapshot. Attempt counts and the keys of wins
 * already counted keep later repeats from being numbered again.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsTexts.h"

namespace {

// Set to 1 by LogPPStatus and back to 0 by LogPPSolution, so one snapshot yields at most one
// PPSolution event.
constexpr const char* kSnapshotWaitsKey = "CanLogPPSolution";

engine::Preferences& Counters() {
    return engine::Preferences::Get();
}

/// Gives the value before.
int CountUp(const std::string& key) {
    const int before = Counters().GetInt(key);
    // Not saved here; StartLevel saves after counting an attempt, while WinLevel leaves its counts
    // to a later Save.
    Counters().SetInt(key, before + 1);
    return before;
}

// Daily levels are not included, so they are counted by attempts like normal ones.
bool IsReplayedKind(const LevelData& level) {
    return level.IsRepetition() || level.IsTimeEvent() || level.IsTournament();
}

// Region 0 and normal level 7 give "0_N_007"; no level gives an empty text, which the funnel
// stores as it is.
std::string FunnelDesc(const LevelData* level) {
    return level ? AnalyticsTexts::GetRegionAndType(*level) + "_" + AnalyticsTexts::GetLevelNumber(*level) : "";
}

void AddLevelAndWeapon(AnalyticsTable& table, const LevelData& level) {
    const std::string number = AnalyticsTexts::GetLevelNumber(level);
    table.Set("LevelNumber_Weapon", number + "_" + AnalyticsTexts::SelectedWeaponText());
    table.Set("Weapon", AnalyticsTexts::SelectedWeaponText());
    table.Set("LevelDesc", number);
}

void CountFirstStart(AnalyticsTable& table) {
    // One running number shared by all callers. It holds the count before this one, so the first
    // entry gets 0 and the third gets 2.
    table.Set("LevelOrder", engine::ToText(CountUp("levelOrder")));
}

/// Counts each number of wins once for each tag.
void SendRepetitionAnalytics(const LevelData& level, AnalyticsTable& table, const char* tag) {
    // The key joins the tag and the padded wins, such as the tag followed by "012", and holds no
    // level id. Since wins are grouped in tens from 150 on, 150 to 159 wins share one key and get
    // one LevelOrder between them.
    const std::string key = tag + AnalyticsTexts::GetLevelNumber(level);
    if (level.Number() == -1 || Counters().GetInt(key) != 0) return;
    CountFirstStart(table);
    Counters().SetInt(key, 1);
    Counters().Save();
}

void AddNextLevel(AnalyticsTable& table, const std::string& suffix, const LevelList& levels) {
    const auto level = levels.Count() > 0 ? levels.Top() : nullptr;
    // Written even when there is no next level, so LogPPDelivery does not pick up the text of an
    // earlier snapshot.
    Counters().SetString("PPNextLevel" + suffix, FunnelDesc(level));
    if (!level) return;
    table.Set("NextLevel" + suffix, FunnelDesc(level));
    table.Set("OutOfEnergy" + suffix, engine::ToText(App::User()->Energy() < level->EnergyCost()));
    // With no weapon selected or no rifle owned, the table keeps just the level and energy
    // entries.
    const auto rifle = App::User()->SelectedWeapon() ? App::User()->BestRifleOwned() : nullptr;
    if (!rifle) return;
    table.Set("NewWeaponNeeded" + suffix, engine::ToText(level->HasRecommendedWeaponParams(rifle->MaxedParams())));
    table.Set("UpgradeNeeded" + suffix, engine::ToText(level->HasRecommendedWeaponParams(rifle->UpgradedParams())));
    // Has no suffix: the calls for normal and special levels write the same key with the same
    // rifle.
    table.Set("BestRifle", AnalyticsTexts::GetWeaponText(*rifle));
}

// Writes to the log only and adds nothing to the event. Levels are matched by address, so the
// argument must be the object held in the region's list, and the player must have at least one
// region. A list with a single special level logs both lines.
void NoteFirstRegionMilestones(const LevelData& level) {
    const LevelList& specials = App::User()->Regions()[0]->SpecialLevels();
    if (specials.IndexOf(&level) == 0) engine::Log::Info("FinishedFirstSpecOpsFirstRegion");
    if (specials.Last() == &level) engine::Log::Info("FinishedLastSpecOpsFirstRegion");
}

}  // namespace

void Analytics::PlayLevel(LevelData* level) {
    // A null level clears the stored id. It is saved at once, so the id survives a run that ends
    // during the level.
    Counters().SetString(LastPlayedLevelKey, level ? level->UniqueId() : "");
    Counters().Save();
}

void Analytics::StartLevel(LevelData* level) {
    if (!level) return;
    Record("StartLevel", {{"LevelDesc", AnalyticsTexts::GetLevelNumber(*level)}});
    Compose("StartLevelWithWeapon", [level](AnalyticsTable& table) {
        AddLevelAndWeapon(table, *level);
        // Tested first because IsReplayedKind also accepts time events, which need their own tag.
        if (level->IsTimeEvent()) return SendRepetitionAnalytics(*level, table, TagAlreadyStartTimeLimited);
        if (IsReplayedKind(*level))
            return SendRepetitionAnalytics(*level, table,
                                           level->Number() == 0 ? TagAlreadyStartRepetition : TagAlreadyStartMultikill);

        // Counted for each start, but only the first goes on: at the third start this is 2, the
        // counter becomes 3, and no LevelOrder is set.
        const int earlierStarts = CountUp(TagAttempts + level->UniqueId());
        Counters().Save();
        if (earlierStarts != 0) return;
        CountFirstStart(table);
        // Starts a second Compose from inside this callback, so Compose has to cope with nested
        // calls.
        if (!level->IsDaily()) LogPPSolution(*level);
    });
}

void Analytics::WinLevel(LevelData* level) {
    if (!level) return;
    Record("WinLevel", {{"LevelDesc", AnalyticsTexts::GetLevelNumber(*level)}});
    // The prefix completes the counter's key: repetition level 0 counts under PPGrindR and level 1
    // under PPGrindM, which LogPPSolution reads.
    if (level->IsRepetition()) CountUp("PPGrind" + AnalyticsTexts::RepetitionPrefix(level->Number()));
    if (level->IsDaily()) CountUp("PPGrindD");
    if (level->IsTimeEvent()) CountUp("PPGrindE");
}

void Analytics::CompletedLevel(LevelData* level) {
    if (!level) return;
    Compose("CompletedLevel", [level](AnalyticsTable& table) {
        AddLevelAndWeapon(table, *level);
        if (level->IsRepetition())
            SendRepetitionAnalytics(*level, table,
                                    level->Number() == 0 ? TagAlreadyWonRepetition : TagAlreadyWonMultikill);
        if (level->IsTimeEvent()) SendRepetitionAnalytics(*level, table, TagAlreadyStartTimeLimited);
        if (IsReplayedKind(*level)) return;

        // Counts as one attempt if no start was stored. Up to 9 the number is exact, then it falls
        // into steps of 10, 20, 40 and so on: 25 attempts are reported as 20.
        table.Set("Attempts", engine::ToText(AnalyticsTexts::GetBucket(
                                  Counters().GetInt(TagAttempts + level->UniqueId(), 1), 10, 2)));
        if (App::EnabledHeadshotRewardBoost || App::EnabledDailyRewardBoost) {
            table.Set("RewardBonusActive", App::GetRewardBoostInteractor()->IsActive() ? "true" : "false");
        }
        NoteFirstRegionMilestones(*level);
    });
}

void Analytics::LoseLevel(LevelData* level, Text failMessage) {
    if (level)
        Record("LoseLevel", {{"LevelDesc", AnalyticsTexts::GetLevelNumber(*level)}, {"FailMessage", failMessage}});
}

void Analytics::LogPPStatus(LevelData* level) {
    Compose("PPStatus", [level](AnalyticsTable& table) {
        // Clears the previous round's records before the new snapshot is taken, so PPSolution
        // covers only what happened since this win.
        for (const char* key : {"PPGrindR", "PPGrindM", "PPGrindD"}) Counters().SetInt(key, 0);
        for (const char* key : {"PPNewWeapons", "PPIAPs", "PPUpgrades"}) Counters().SetString(key, "");
        Counters().SetInt("PPOldEnergy", App::User()->Energy());
        Counters().SetString("PPPrevLevelWon", FunnelDesc(level));
        // The assumed source until something else is noted, such as "Video" by TrackVideoAdEvent.
        Counters().SetString(FunnelEnergyKey, "Waited");
        Counters().SetString("PPDelivery", "None");
        Counters().SetInt(kSnapshotWaitsKey, 1);

        table.Set("LevelWon", FunnelDesc(level));
        RegionData& top = *App::User()->Regions().Top();
        AddNextLevel(table, "N", top.NormalLevels());
        AddNextLevel(table, "S", top.SpecialLevels());
    });
}

void Analytics::LogPPSolution(LevelData& level) {
    if (Counters().GetInt(kSnapshotWaitsKey) == 0) return;
    // Cleared before the event is composed, so later new levels send nothing until LogPPStatus
    // takes another snapshot.
    Counters().SetInt(kSnapshotWaitsKey, 0);
    // If the energy at the snapshot already covered this level, no source was needed, whatever was
    // noted since. With 6 stored and a cost of 5 the source becomes "None"; with 3 it stays as
    // noted.
    if (Counters().GetInt("PPOldEnergy") >= level.EnergyCost()) Counters().SetString(FunnelEnergyKey, "None");

    Compose("PPSolution", [&level](AnalyticsTable& table) {
        table.Set("LevelStarted", FunnelDesc(&level));
        table.Set("PrevLevelWon", Counters().GetString("PPPrevLevelWon"));
        table.Set("Energy", Counters().GetString(FunnelEnergyKey));
        table.Set("Delivery", Counters().GetString("PPDelivery"));
        table.Set("IAP", Counters().GetString("PPIAPs"));
        if (App::User()->SelectedWeapon()) {
            table.Set("NewWeapon", Counters().GetString("PPNewWeapons"));
            // The stored upgrades are followed by the text of the weapon selected now, so this
            // entry is filled even when nothing was upgraded.
            table.Set("Upgrades", Counters().GetString("PPUpgrades") + AnalyticsTexts::SelectedWeaponText());
            if (const auto rifle = App::User()->BestRifleOwned())
                table.Set("BestRifle", AnalyticsTexts::GetWeaponText(*rifle));
        }
        // Three repetition wins, no multikill and one daily read "R3M0D1".
        table.Set("Grind", fmt::format("R{}M{}D{}", Counters().GetInt("PPGrindR"), Counters().GetInt("PPGrindM"),
                                       Counters().GetInt("PPGrindD")));
    });
}

void Analytics::LogPPDelivery(const IBuyable* /*part*/) {
    // The part is not used; the event repeats the texts of the last snapshot, which LogPPStatus
    // must have stored before.
    Record("PPDelivery", {{"LevelWon", Counters().GetString("PPPrevLevelWon")},
                          {"NextLevelN", Counters().GetString("PPNextLevelN")},
                          {"NextLevelS", Counters().GetString("PPNextLevelS")}});
}
