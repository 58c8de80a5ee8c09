/*
 * Counts the mission's head and heart shots, works out the bonus shown for them, plays the death
 * animations and holds the ballistics and wind settings. A scored shot passes through
 * CountKillLater, which raises the counters that the reward methods read only after two frame
 * ends. The three animation methods meet in PlayDeath, which adds the kill model, slow motion or
 * nothing to the target's own animation.
 */
#include "engine/animation/Animator.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/RealStepClock.h"
#include "game/mission/killcam/KillCamList.h"
#include "game/mission/killcam/KillModel.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

namespace {

/// The win screen shows this share of what the profile pays for head and heart shots.
constexpr float ShownBonusShare = 0.8f;

// The product is cut, not rounded: with a multiplier of 1, 3 kills at 7 make 21, then 16.8, and 16
// is shown.
int ShownBonus(int kills, const RewardsData& rewardForEach) {
    const auto total = static_cast<float>(kills * rewardForEach.Reward().SoftCurrency());
    return engine::TruncateToInt(TestController::SoftMul() * total * ShownBonusShare);
}

void TriggerDeath(engine::Animator& animator, KillType zone, int variant) {
    animator.SetTrigger(zone == KillType::Head ? "KillHead" : "KillBody");
    animator.SetInt(zone == KillType::Head ? "HeadType" : "DeadType", variant);
}

}  // namespace

void LevelController::ComputeHeadshot() {
    // Raised at once and lowered when _headshots goes up, so the two together already include a
    // shot that is still waiting.
    ++_uncountedHeadshots;
    StartRoutine(CountKillLater(KillType::Head));
}

void LevelController::ComputeHeartshot() {
    StartRoutine(CountKillLater(KillType::Heart));
}

engine::Routine LevelController::CountKillLater(KillType zone) {
    AWAIT(engine::EndOfFrame());
    AWAIT(engine::EndOfFrame());
    if (zone == KillType::Head) {
        --_uncountedHeadshots;
        ++_headshots;
        App::User()->RegisterHeadShot();
        HeadshotScored();
    } else {
        ++_heartshots;
        HeartshotScored();
    }
}

int LevelController::HeadshotsReward() const {
    return ShownBonus(_headshots, *App::User()->HeadshotReward());
}

int LevelController::HeartshotsReward() const {
    return ShownBonus(_heartshots, *App::User()->HeartShotReward());
}

bool LevelController::ShouldShowHeadshotTutorial() const {
    const auto bar = App::GetHeadshotRewardBoost();
    return _headshots > 0 && bar->GetIsEnabled() && !bar->ShowedTutorialPopup();
}

void LevelController::WantedEliminated(const std::string& name) {
    _hud->Messages()->ShowWantedKilled(name);
}

bool LevelController::UseBallistics() const {
    return _useBallistics && !App::DisableBallistics();
}

void LevelController::SetUseBallistics(bool use) {
    _useBallistics = use && !App::DisableBallistics();
    if (_player && _player->GetSightControl()) _player->GetSightControl()->UpdateSight();
}

float LevelController::Wind() const {
    return App::DisableBallistics() || _disableWind ? 0 : _wind;
}

void LevelController::SetWind(float wind) {
    // The stored value is already 0 when wind is off, and the sight is given that same value.
    // Wind() checks both switches again because they may change later.
    _wind = App::DisableBallistics() || _disableWind ? 0 : wind;
    if (_player && _player->GetSightControl()) _player->GetSightControl()->SetWind(_wind);
}

engine::Ref<LevelData> LevelController::DistanceTutorialLevel() const {
    return App::User()->Regions().FindUniqueIdLevel(_distanceTutorialLevelId);
}

engine::Ref<LevelData> LevelController::WindTutorialLevel() const {
    return App::User()->Regions().FindUniqueIdLevel(_windTutorialLevelId);
}

void LevelController::ShowHeadShotAnim(int headType, engine::Animator* target) {
    PlayDeath(KillType::Head, headType, target);
}

void LevelController::ShowHeartShotAnim(int deadType, engine::Animator* target) {
    PlayDeath(KillType::Heart, deadType, target);
}

void LevelController::ShowBodyShotAnim(int deadType, engine::Animator* target) {
    PlayDeath(KillType::Body, deadType, target);
}

void LevelController::PlayDeath(KillType zone, int variant, engine::Animator* target) {
    if (!target) return;
    TriggerDeath(*target, zone, variant);
    const KillPersonInfo* kill = zone == KillType::Body ? nullptr : _killPersonInfoList.Find(target);
    // A head or heart kill with an entry in the list gets the kill model if it has an animator and
    // the effect is on, otherwise slow motion. Without an entry only the target's animation plays.
    // A body kill is never looked up and goes to slow motion.
    if (kill && kill->killAnimator && App::KillEffectEnabled()) {
        // The parameter is copied so that both animators work from one value, and both playback
        // speeds are then set to 1 to keep them in step.
        kill->killAnimator->SetFloat("Speed", target->GetFloat("Speed"));
        TriggerDeath(*kill->killAnimator, zone, variant);
        target->SetSpeed(1);
        kill->killAnimator->SetSpeed(1);
        kill->killModel->GetComponent<KillModel>()->Show(zone);
    } else if (kill || zone == KillType::Body) {
        StartRoutine(StartNormalKillTimeScaleChange());
    }
}

// Runs on real time, since the scale it writes would otherwise stretch its own timing. A pause
// adds at most one capped step of 0.02 s. The last scale written stays in force, so the curve's
// end decides how fast the game goes on.
engine::Routine LevelController::StartNormalKillTimeScaleChange() {
    const engine::Ref<KillCamList> settings = App::GetKillCamList();
    RealStepClock clock;
    clock.Restart();
    for (float elapsed = 0; elapsed < settings->normalTime;) {
        // Writing the engine's scale would set a paused game moving again.
        AWAIT(engine::Until([] { return !GameTime::Paused(); }));
        elapsed += clock.Step();
        engine::Time::SetScale(settings->normalCurve.Evaluate(elapsed / settings->normalTime));
        AWAIT(engine::NextFrame());
    }
}

void LevelController::StartKillModelChange(engine::SceneObject* target, engine::Vector3 hitPoint) {
    // With nobody hit yet the flag stays down, so a later call can still start the change.
    if (isShowKillModelChange || !lastHitPerson) return;
    isShowKillModelChange = true;
    lastHitPerson->Model()->ChangeMaterial(target, hitPoint);
}
