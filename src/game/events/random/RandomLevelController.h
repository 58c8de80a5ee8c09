#pragma once

#include <memory>

#include "game/app/utils/RandomUtils.h"
#include "game/delivery/RandomGenerator.h"
#include "game/mission/LevelController.h"

namespace engine {
class Animator;
}
class GenericItemData;
class MissionBriefing;
class TimedSpawner;

namespace RandomMission {

class PhotoShooter;
class SpotManager;

/// Runs a generated mission: it makes the one seeded random source of the mission, builds the mission from it before
/// the usual start-up (wind, the player's position, bystanders, VIP, targets, photo, other people), and takes the
/// texts from the briefing component beside it.
class RandomLevelController : public LevelController {
public:
    static void Reflect(engine::Type<RandomLevelController>& type);
    ~RandomLevelController() override;

    /// The seeded source of the generated mission in play; null in any other mission.
    static Framework::IRandom* Random() { return _random.get(); }
    /// `Random`, which generation needs: it throws outside a generated mission.
    static Framework::IRandom& Seeded();
    /// The running controller, if it is a generated mission's.
    static engine::Ref<RandomLevelController> Instance();

    int MaxTargetPaths() const { return _maxTargetPaths; }
    bool HideWeaponDuringMenus() const { return _hideWeaponDuringMenus; }
    engine::Ref<TimedSpawner> GetTimedSpawner() const { return _timedSpawner; }

    void SelectWind();
    void OnSkip();
    void PerformSkip();
    void StartMissionDelayed();

    void OnStartMission() override;
    void OnPause() override;
    void OnResume() override;
    void OnTargetEliminated(Target target) override;
    void Win(bool showKillCam) override;
    void Fail(std::string failMessage, bool isCheat) override;
    void ShowBriefing() override;
    void ShowPause() override;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void ConnectEvents() override;
    void DiconnectEvents() override;
    std::string GetWinMessage() override;
    std::string GetLostTip() override;

private:
    /// The seed of the level in play; 0 takes one from the clock.
    static int LevelSeed(LevelData& level);
    engine::Routine Generate();
    engine::Routine ResumeDelayed();
    engine::Routine EndPause();
    void OnLevelEnded();

    static inline std::unique_ptr<Framework::RandomGenerator> _random;

    float _useWindChance = 0;
    float _minWindValue = 0;
    float _maxWindValue = 0;
    engine::Ref<SpotManager> _playerSpotManager;
    engine::Ref<SpotManager> _targetSpotManager;
    engine::Ref<SpotManager> _vipSpotManager;
    engine::Ref<SpotManager> _personSpotManager;
    engine::Ref<PhotoShooter> _photoShooter;
    engine::Ref<engine::Animator> _photoHand;
    engine::Ref<GenericItemData> _skipData;
    int _maxTargetPaths = 0;
    bool _pauseAfterEnd = false;
    float _endPauseDelay = 0;
    bool _hideWeaponDuringMenus = false;
    Utils::RangeInt _addInnocents;
    engine::Ref<engine::SceneObject> _innocentPrefab;
    bool _isProtect = false;
    engine::Ref<TimedSpawner> _timedSpawner;

    engine::Ref<MissionBriefing> _missionBriefing;
    bool _starting = false;
};

}  // namespace RandomMission
