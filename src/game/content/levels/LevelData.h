#pragma once

#include <string>
#include <vector>

#include "game/app/save/ISaveable.h"
#include "game/content/levels/MissionInfo.h"

class RegionData;

/// One mission and the player's progress on it. What a kind of level does not override comes from its current
/// mission record.
class LevelData : public engine::Asset, public Framework::ISaveable {
public:
    using MissionInfo = ::MissionInfo;

    NESTED_ENUM(Type, Normal, Special, Repetition, Daily, WorldTour, TimeEvent, PVP);
    NESTED_ENUM(SaveTag, UniqueId, Completed, NumberOfWins, NumberOfFails, NumberOfStarts, NumberOfAttempts);

    static void Reflect(engine::Type<LevelData>& type);

    /// A win raises WillWin with the level as it was, then Completed if it is the first, then Won.
    engine::Event<> WillWin;
    engine::Event<> Completed;
    engine::Event<> Won;
    engine::Event<> Failed;

    const std::string& UniqueId() const { return _uniqueId; }
    void SetUniqueId(std::string uniqueId) { _uniqueId = std::move(uniqueId); }

    /// Set by the list that holds the level.
    void SetPlace(engine::Ref<RegionData> region, Type levelType, int number);
    engine::Ref<RegionData> Region() const { return _region; }
    /// Its position in its list; -1 outside one.
    int Number() const { return _number; }
    Type LevelType() const { return _levelType; }
    bool IsProgressLevel() const { return _levelType == Type::Normal || _levelType == Type::Special; }
    bool IsRepetition() const { return _levelType == Type::Repetition; }
    bool IsDaily() const { return _levelType == Type::Daily; }
    bool IsTournament() const { return _levelType == Type::WorldTour; }
    bool IsTimeEvent() const { return _levelType == Type::TimeEvent; }

    virtual MissionInfo& CurrentMissionInfo() = 0;
    /// What a win pays now, and what it pays before any reduction for a replay.
    virtual RewardsData::Info MissionReward() = 0;
    virtual RewardsData::Info BaseMissionReward() = 0;
    virtual bool RequirementsBlockProgress() = 0;
    virtual int EnergyCost() { return CurrentMissionInfo().EnergyCostBias() + 1; }
    /// Empty for a pin without a title.
    virtual std::string MapTitle() { return {}; }
    virtual bool IsSkipable() { return false; }
    virtual std::string Title();
    virtual std::string BriefMenus();
    virtual std::string SceneName() { return CurrentMissionInfo().SceneName(); }
    virtual void SetSceneName(std::string name) { CurrentMissionInfo().SetSceneName(std::move(name)); }
    virtual bool SceneryDetached() { return CurrentMissionInfo().SceneryDetached(); }
    virtual std::string MissionCode() { return CurrentMissionInfo().MissionCode(); }
    virtual WeaponParams WeaponRequirements() { return CurrentMissionInfo().WeaponRequirements(); }
    virtual std::vector<WeaponCategory> AllowedWeaponCategories() {
        return CurrentMissionInfo().AllowedWeaponCategories();
    }
    virtual Player::Powerup::Powerups RecommendedPowerup() { return CurrentMissionInfo().RecommendedPowerup(); }
    bool BeSceneByAndroid() { return CurrentMissionInfo().beSceneByAndroid; }
    std::string BaseSceneName() const;

    bool IsWeaponEnough(const WeaponParams& weaponParams) { return weaponParams.IsBetterThan(WeaponRequirements()); }
    /// These two are true when the level recommends something other than what is given.
    bool HasRecommendedWeaponParams(const WeaponParams& weaponParams) { return !IsWeaponEnough(weaponParams); }
    bool HasRecommendedWeaponCategory(WeaponCategory category);

    bool IsCurrent() const { return _isCurrent; }
    /// Leaving a level forgets its recent fails.
    void SetIsCurrent(bool isCurrent);
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool isCompleted) { _isCompleted = isCompleted; }
    int NumberOfStarts() const { return _numberOfStarts; }
    int NumberOfWins() const { return _numberOfWins; }
    void SetNumberOfWins(int wins) { _numberOfWins = wins; }
    int NumberOfFails() const { return _numberOfFails; }
    /// The starts counted at the latest win.
    int NumberOfAttempts() const { return _numberOfAttempts; }
    int NumberOfRecentFails() const { return _numberOfRecentFails; }
    void ResetRecentFails() { _numberOfRecentFails = 0; }

    // Written by the mission before it calls Win or Fail.
    int RecentHeadshots() const { return _recentHeadshots; }
    void SetRecentHeadshots(int count) { _recentHeadshots = count; }
    int RecentHeartshots() const { return _recentHeartshots; }
    void SetRecentHeartshots(int count) { _recentHeartshots = count; }
    int VIPWinReward() const { return _vipWinReward; }
    void SetVIPWinReward(int softCurrency) { _vipWinReward = softCurrency; }

    virtual void Start();
    virtual void Win();
    virtual void Fail();

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    /// Always an object, to which a kind of level adds its own keys.
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    /// What most levels pay of their authored coins.
    static constexpr float ReducedCoinShare = 0.8f;

    /// The authored reward with that share of its coins, and with `defaultXP` where it gives no experience.
    static RewardsData::Info ReducedReward(const RewardsData::Info& authored, int defaultXP,
                                           float coinShare = ReducedCoinShare);

    void OnDisable() override;

private:
    std::string _uniqueId;

    engine::Ref<RegionData> _region;
    Type _levelType = Type::Normal;
    int _number = -1;
    bool _isCurrent = false;
    bool _isCompleted = false;
    int _numberOfStarts = 0;
    int _numberOfWins = 0;
    int _numberOfFails = 0;
    int _numberOfAttempts = 0;
    int _numberOfRecentFails = 0;
    int _recentHeadshots = 0;
    int _recentHeartshots = 0;
    int _vipWinReward = 0;
};
