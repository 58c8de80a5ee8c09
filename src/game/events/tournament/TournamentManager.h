#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/events/tournament/TournamentPlayer.h"
#include "game/services/notifications/INotificationScheduler.h"

class AbstractTournamentClient;
class LevelData;
class TournamentItemData;

/// One row of the tournament's difficulties.
struct TournamentDifficultyData {
    static void Reflect(engine::Type<TournamentDifficultyData>& type);

    std::string _difficultyName;
    std::string _difficultyNameKey;
    int _levelTargetScore = 0;
    int _scorePerKill = 0;
    int _minWindVariation = 0;
    int _maxWindVariation = 0;
    float _SpawnInterval = 0;  // NOLINT(bugprone-reserved-identifier)
    int _distanceFactor = 0;

    int TargetScore() const { return _levelTargetScore; }
    int ScorePerKill() const { return _scorePerKill; }
    int MinWindVariation() const { return _minWindVariation; }
    int MaxWindVariation() const { return _maxWindVariation; }
    int DistanceFactor() const { return _distanceFactor; }
};

/// Runs the local side of tournaments: fixed-length periods counted on the trusted clock in UTC from a configured
/// first start, the player's record that a new period clears, the tournament energy, the player's name and head
/// icon, and the reminders of the period's end.
class TournamentManager : public engine::Component, public Framework::ISaveable, public INotificationScheduler {
public:
    NESTED_ENUM(SaveTag, Player, PendingReward, LastGivenPrizeIndex, HasShowedTutorial, LastTournamentId,
                TournamentEnergy, PlayCount);

    /// The "TournamentConfig" section of the remote configuration.
    struct Config {
        static void Reflect(engine::Type<Config>& type);
        static const Config Default;

        bool Enabled = false;
        bool EnabledForSmart = false;
        bool EnabledForAndroid = false;
        std::string TournamentEnergyFullMessageKey = "TournamentEnergyIsFull";
        std::string TournamentIsEndingMessageKey = "TournamentIsEnding";
        std::string TournamentHasEndedMessageKey = "TournamentHasEnded";
        int TimeBeforeEndToShowNotification = 10800;
        /// Seconds; one of 0 or less stands for the default.
        int TournamentDuration = 7200;
        /// UTC. One that does not parse stands for the default.
        std::string TournamentStartDate = "2016-05-30 00:00:00";
        int TournamentCanPlayTimeTreshold = 180;
    };

    engine::Event<> OnPlayerScoreChanged;
    engine::Event<> OnPlayerHeadChanged;
    engine::Event<> OnPlayerNameChanged;
    /// The time until the next unit of energy.
    engine::Event<engine::TimeSpan> EnergyRechargeTimeChanged;
    /// Old and new amount.
    engine::Event<int, int> OnTournamentEnergyChanged;

    // Read on first use, also through a const manager.
    mutable std::string SDKNickName;
    mutable bool beGetNickName = false;
    int CachedPlayerPosition = 0;
    int LastEarnedPoints = 0;

    static void Reflect(engine::Type<TournamentManager>& type);
    static const Config& GetConfig();

    bool IsEnabled() const;
    /// The configured first start, without a kind.
    engine::DateTime FirstTournamentDate() const;
    void ProcessConfig();
    /// Computes the current period; on a trusted clock a new one clears the record.
    void CheckTournamentStatus();
    int IdForTime(engine::DateTime time) const;
    bool IdChanged(int currentId) const;
    void CreateWeekData(int currentId);
    /// Moves on to the next period once this one is over; the span returned is still this call's.
    engine::TimeSpan TournamentTimeLeft();
    /// 00:00 UTC of the next Monday after today.
    engine::DateTime NextWeekStartTime() const;

    const std::string& TournamentId() const { return _tournamentId; }
    engine::DateTime TournamentStartDate() const { return _tournamentStartDate; }
    void SetTournamentStartDate(engine::DateTime date) { _tournamentStartDate = date; }
    engine::DateTime TournamentEndDate() const { return _tournamentEndDate; }
    int PlayCount() const { return _playCount; }
    void IncrementPlayCount() { ++_playCount; }
    int LastGivenPrizeIndex() const { return _lastGivenPrizeIndex; }
    void SetLastGivenPrizeIndex(int index) { _lastGivenPrizeIndex = index; }
    bool HasShowedTutorial() const { return _hasShowedTutorial; }
    void SetHasShowedTutorial(bool showed) { _hasShowedTutorial = showed; }
    float TournamentLevelTimeDuration() const { return _tournamentLevelTimeDuration; }
    engine::Ref<::LevelData> LevelData() const { return _levelData; }
    void SetLevelData(engine::Ref<::LevelData> level) { _levelData = level; }
    engine::Ref<AbstractTournamentClient> Client() const { return _client; }
    int CanPlayTournamentTimeTreshold() const { return GetConfig().TournamentCanPlayTimeTreshold; }

    int DifficultyCount() const { return static_cast<int>(_difficultyDatas.size()); }
    int DifficultyLevel() const { return _difficultyLevel; }
    void SetDifficultyLevel(int level) { _difficultyLevel = level; }
    /// Throws std::out_of_range when the level lies outside the rows.
    const TournamentDifficultyData& CurrentDifficultyData() const { return _difficultyDatas.at(_difficultyLevel); }
    /// Null outside the rows.
    const TournamentDifficultyData* GetDifficultyData(int level) const;
    int CurrentLevelTargetScore() const { return _currentLevelTargetScore; }
    void SetCurrentLevelTargetScore(int score) { _currentLevelTargetScore = score; }

    /// Made on first use.
    TournamentPlayer& Player() const;
    int PlayerScore() const { return Player().Score(); }
    /// The publisher account's nickname, read once in a run, until it is set.
    const std::string& PlayerName() const;
    void SetPlayerName(const std::string& name);
    int HeadIconIndex() const { return Player().HeadIconIndex(); }
    void SetHeadIconIndex(int index);
    bool ShouldShowPlayerNamePopup() const { return !Player().Registered; }
    // No tournament server is spoken to: these take their callbacks and do nothing.
    void RegisterPlayer(engine::Callback<bool>) {}
    void SyncPlayer(engine::Callback<bool>) {}
    void SyncCurrentPrize(engine::Callback<bool>) {}
    void CollectCurrentPrize(engine::Callback<bool>) {}

    engine::Ref<TournamentItemData> EnergyItem() const { return _energyItem; }
    int TournamentEnergy() const;
    /// Clamped by the item.
    void SetTournamentEnergy(int energy);
    int TournamentMaxEnergy() const;
    bool IsTournamentEnergyFull() const;
    /// Zero while full.
    engine::TimeSpan TimeToNextEnergy() const;
    engine::DateTime TimeToFullRechargeEnergy() const;

    std::vector<SimpleNotification> Notifications() override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Seconds, never 0 or less.
    static double Duration();
    void OnTournamentPlayerEnergyChanged(int before, int after) const;
    void OnEnergyRechargeTimeChanged(engine::TimeSpan left);
    void OnMenusLoaded() {}

    engine::Ref<AbstractTournamentClient> _client;
    engine::Ref<::LevelData> _levelData;
    mutable std::unique_ptr<TournamentPlayer> _player;
    int _lastGivenPrizeIndex = -1;
    int _playCount = 0;
    engine::DateTime _firstTournamentStartDate;
    std::string _tournamentId;
    engine::DateTime _tournamentStartDate;
    engine::DateTime _tournamentEndDate;
    bool _processedDates = false;
    float _tournamentLevelTimeDuration = 0;
    engine::Ref<TournamentItemData> _energyItem;
    std::vector<TournamentDifficultyData> _difficultyDatas;
    int _difficultyLevel = 0;
    int _currentLevelTargetScore = 0;
    bool _hasShowedTutorial = false;
};
