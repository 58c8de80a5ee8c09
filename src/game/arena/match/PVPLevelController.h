#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/arena/PVPUser.h"
#include "game/arena/match/PVPSpawnPoints.h"
#include "game/mission/LevelController.h"

class PVPKiller;
class PVPManBase;
class PVPPlayer;
class PVPPointData;

/// The relive timer of one dead fighter.
class PVPMainBaseRelive {
public:
    PVPMainBaseRelive(engine::Ref<PVPManBase> pm, float time) : PvpMan(pm), ReliveTime(time) {}

    /// Counts down by the frame's scaled time; relives the fighter on the first frame at zero or below.
    void UpdateTime();

    engine::Ref<PVPManBase> PvpMan;
    float ReliveTime;
    bool start = true;
};

/// Runs an arena match: places the player and seven opponents on a spawn set, counts the clock down, relives the
/// dead, points at an attacker and ranks the fighters by score at the end. There is no win and no loss.
class PVPLevelController : public LevelController {
public:
    static constexpr float kRigHeight = 1.2f;
    static constexpr float kReliveSeconds = 5.0f;
    static constexpr int kKillScore = 20;
    static constexpr int kMostAttackers = 4;

    static void Reflect(engine::Type<PVPLevelController>& type);
    static engine::Ref<PVPLevelController> Instance() { return LevelController::Instance().As<PVPLevelController>(); }

    engine::Event<> ScoreChange;
    void OnScoreChange() { ScoreChange(); }

    void InitPlayer();
    void InitKiller();
    std::vector<PVPSpawnPoints::Point> GetPlayerPosList() const;
    int GetHaveGunMaxLv() const;
    int GetPlayerHp();
    void PVPEnd();
    /// Highest score first; equal scores keep the order of the fighter list.
    std::vector<engine::Ref<PVPManBase>> GetSortedList() const;
    void ShowKillTips(PVPManBase* killer, PVPManBase* killed);

    void AddToDeadList(PVPManBase* pm);
    void RemoveFromDeadList(const PVPMainBaseRelive* pmr);
    void CheckRelive();
    void Relive(PVPManBase* pm);
    /// The paid relive: at once, when the player is waiting for one.
    void PlayerRelive();
    /// Whether the player's relive timer is running.
    bool IsPlayerWaitingToRelive() const;

    void AddToAttackerList(PVPKiller* pk);
    void RemoveFromAttackerList(PVPKiller* pk);
    /// Whether fewer than four living opponents aim at the player.
    bool GetPlayerAttackerNum() const;
    bool IsShowKillerDirection() const;
    void ShowKillerDirection(bool force);
    void HideKillerDirection();

    void AddToScreenList(PVPKiller* killer);
    void RemoveFromScreenList(PVPKiller* killer);

    void ShowPlayerHealth();
    void ShowBriefing() override;

    float TimeLeft() const { return _dt; }
    bool IsEnd() const { return isEnd; }
    const std::vector<engine::Ref<PVPManBase>>& Fighters() const { return _allPVPPlayerList; }

    std::vector<engine::Ref<PVPManBase>> manInScreenList;
    engine::Ref<PVPPlayer> _pvpPlayer;
    int myRank = 0;
    bool useSimplePoint = true;

    /// Real time of the last pause or resume report.
    static inline float preFocusTime = 0;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowClock();
    void PlacePlayer(const PVPSpawnPoints::Point& point, bool withFacing);

    std::vector<engine::Ref<PVPPointData>> _allPointDatas;
    std::optional<PVPSpawnPoints> _points;
    /// The arena manager's own fight list, which outlives every match.
    const std::vector<PVPUser>* _userInfoList = nullptr;
    std::vector<engine::Ref<PVPManBase>> _allPVPPlayerList;
    std::vector<std::shared_ptr<PVPMainBaseRelive>> _deadList;
    float _totalTime = 180;
    float _dt = 0;
    bool isEnd = false;
    /// A resume takes time off the clock only after a pause of this match.
    bool _pausedInMatch = false;
    std::vector<engine::Ref<PVPKiller>> _attackerList;
};
