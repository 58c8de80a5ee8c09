/*
 * Registers a person as a mission target and carries its alertness from None through Caution to
 * Spotted. Warnings, called directly or matched from events, pass through IncreaseAwaraness into
 * SetAwarenessState, which halts movement, runs the authored actions, adds a HUD warning and sets
 * the animator. From then on OnFrame slows the body, turns it to the sniper and counts towards
 * Spotted; apart from that, it times the arrow that marks the target. The LevelController hears of
 * a kill and of a plain removal by different calls, told apart by _completed.
 */
#include "game/people/PersonTarget.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDWarnings.h"
#include "game/level/props/MarkPanel.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/RetryHelp.h"
#include "game/people/movement/FollowPath.h"

REGISTER_TYPE(PersonTarget);

namespace {

constexpr std::string_view GuidedRegion = "City2";
constexpr int LastGuidedLevel = 19;
constexpr std::string_view UnguidedLevel = "LongDistance";
constexpr int LastRegionRevealedOnFail = 3;

}  // namespace

void PersonTarget::AwerenessTrigger::Reflect(engine::Type<AwerenessTrigger>& type) {
    type.Field("TriggerEvent", &AwerenessTrigger::TriggerEvent).Field("WarningType", &AwerenessTrigger::WarningType);
}

void PersonTarget::Reflect(engine::Type<PersonTarget>& type) {
    type.Field("_healthMultiplier", &PersonTarget::_healthMultiplier)
        .Field("_enterInSpottedTime", &PersonTarget::_enterInSpottedTime)
        .Field("_enterInSpottedWithSilencer", &PersonTarget::_enterInSpottedWithSilencer)
        .Field("_animatorCaution", &PersonTarget::_animatorCaution)
        .Field("_animatorSpotted", &PersonTarget::_animatorSpotted)
        .Field("_onEnteredInCaution", &PersonTarget::_onEnteredInCaution)
        .Field("_onEnteredInSpotted", &PersonTarget::_onEnteredInSpotted)
        .Field("_increaseAwareTriggers", &PersonTarget::_increaseAwareTriggers)
        .Field("_stopAcceleration", &PersonTarget::_stopAcceleration)
        .Field("_lookSpeed", &PersonTarget::_lookSpeed)
        .Field("_decelerationFactor", &PersonTarget::_decelerationFactor)
        .Field("_maxRetries", &PersonTarget::_maxRetries)
        .Field("_ignoreAwarenessLevel", &PersonTarget::_ignoreAwarenessLevel)
        .Field("arrowDelay", &PersonTarget::arrowDelay);

    // Killer::PlayerKill sends "ShootPlayer" as a string, so the compiler does not notice if that
    // name and this list drift apart.
    type.Method("HearSound", &PersonTarget::HearSound)
        .Method("WitnessDeath", &PersonTarget::WitnessDeath)
        .Method("FindBody", &PersonTarget::FindBody)
        .Method("StartFlee", &PersonTarget::StartFlee)
        .Method("DamageTaken", &PersonTarget::DamageTaken)
        .Method("ShootPlayer", &PersonTarget::ShootPlayer)
        .Method("IncreaseAwaraness", &PersonTarget::IncreaseAwaraness)
        .Method("OnKill", &PersonTarget::OnKill)
        .Method("ShowArrow", &PersonTarget::ShowArrow);
}

// The time to Spotted is fixed here from the weapon selected at this moment; a later change of
// weapon does not alter it.
void PersonTarget::OnWake() {
    _person = GetComponent<Person::Person>();
    // Without triggers the target never subscribes, and only direct calls can alert it.
    if (!_increaseAwareTriggers.empty()) EventManager::Subscribe({this, &PersonTarget::HandleNotifEvent});
    const auto weapon = App::User()->SelectedWeapon();
    _internalSpotTime =
        weapon && weapon->UpgradedParams().Silenced() ? _enterInSpottedWithSilencer : _enterInSpottedTime;
    if (RetryHelp::IsOffered()) Decelerate();
    _secondsToArrow = arrowDelay;
}

void PersonTarget::OnFirstFrame() {
    LevelController::Instance()->RegisterTarget(&Object());
    const float requiredDamage = LevelController::GetLevelData()->WeaponRequirements().Damage();
    // Health follows the damage the level asks of a weapon, rounded down and at least 1. A
    // required damage of 50 with a multiplier of 1.5 gives 75; one of 0.5 with a multiplier of 1
    // is raised to 1.
    _person->SetMaxHealth(engine::FloorToInt(std::max(1.0f, requiredDamage * _healthMultiplier)));
}

// Calling this twice slows the target twice, because the speeds and times are changed in place.
void PersonTarget::Decelerate() {
    const std::optional<int> fails = RetryHelp::CountedFails(_maxRetries);
    if (!fails) return;
    // The factor shrinks with each counted fail. At the default 0.85, no fails give 1 and change
    // nothing, two give 0.7225, and the default limit of five gives about 0.44.
    const float factor = std::pow(_decelerationFactor, static_cast<float>(*fails));
    RetryHelp::SlowDown(Object(), factor);
    if (const auto path = GetComponent<Person::FollowPath>()) {
        for (Person::FollowPath::Waypoint& waypoint : path->Waypoints()) waypoint.WaitTime *= factor;
    }
}

// Each matching trigger raises the state by one step, so two triggers that match the same event
// take the target from None straight to Spotted.
void PersonTarget::HandleNotifEvent(const EventManager::Event& event) {
    for (const AwerenessTrigger& trigger : _increaseAwareTriggers) {
        if (trigger.TriggerEvent.VerifyTo(event)) IncreaseAwaraness(trigger.WarningType);
    }
}

// Two steps reach Spotted from None. From Caution the first step is enough, and the second finds
// the state unchanged and does nothing.
void PersonTarget::ShootPlayer() {
    IncreaseAwaraness(WarningType::CautionKill);
    IncreaseAwaraness(WarningType::CautionKill);
}

void PersonTarget::IncreaseAwaraness(WarningType warningType) {
    // Recorded even when SetAwarenessState then refuses the change. OnFrame reads it, so a
    // CautionRunning that arrives late still ends the halting and turning.
    _cautionType = warningType;
    SetAwarenessState(_awarenessState == AwarenessState::None ? AwarenessState::Caution : AwarenessState::Spotted,
                      warningType);
}

void PersonTarget::SetAwarenessState(AwarenessState state, WarningType warningType) {
    // Entering a state runs its actions and adds its warning, so a repeat of the current state
    // must stop here. The dead and those set to ignore awareness never change state.
    if (state == _awarenessState || _ignoreAwarenessLevel || !_person || !_person->IsAlive()) return;
    _awarenessState = state;
    // A fleeing target has to keep its movement components; for other causes it stops where it is.
    if (state != AwarenessState::None && warningType != WarningType::CautionRunning) {
        for (Person::Movement* movement : Object().GetComponents<Person::Movement>()) movement->Disable();
    }
    if (state == AwarenessState::Caution) EnterCaution(warningType);
    if (state == AwarenessState::Spotted) {
        AddWarning(WarningType::Spotted);
        _onEnteredInSpotted.PerformAction(&Object());
    }
    ShowAwareness();
}

// Fleeing returns before the timer is set, so a target that runs does not become Spotted by
// waiting; it takes another warning. For other causes the timer starts at 0 and StepAlert advances
// it.
void PersonTarget::EnterCaution(WarningType warningType) {
    _onEnteredInCaution.PerformAction(&Object());
    AddWarning(warningType);
    if (warningType == WarningType::CautionRunning) return;
    const engine::Vector3 sniper = LevelController::Instance()->GetPlayer()->Object().Position();
    // Taken once, on entering Caution, so the turn does not follow a sniper who moves afterwards.
    // The direction is flattened so that a sniper high above does not tilt the body.
    _lookDirection = engine::LookRotation(engine::Flattened(sniper - Object().Position()));
    _spottedTimer = 0;
}

void PersonTarget::AddWarning(WarningType warningType) {
    // The warnings panel is looked up on first need and then kept. With no HUD yet, this warning
    // is dropped and the next one looks again.
    if (const auto hud = LevelController::Instance()->GetHUD(); hud && !_warnings) _warnings = hud->Warnings();
    // The instance id ties the warning to this target, and OnDisable removes it by the same id.
    if (_warnings) _warnings->AddWarning(warningType, Object().InstanceId());
}

// Both flags are written on each change, so entering Spotted also clears the Caution flag. An
// empty name means that the animator has no such flag to set.
void PersonTarget::ShowAwareness() {
    const auto animator = _person->GetAnimator();
    if (!animator) return;
    if (!_animatorCaution.empty()) animator->SetBool(_animatorCaution, _awarenessState == AwarenessState::Caution);
    if (!_animatorSpotted.empty()) animator->SetBool(_animatorSpotted, _awarenessState == AwarenessState::Spotted);
}

void PersonTarget::OnFrame() {
    if (!_person->IsAlive()) return;
    if (_awarenessState != AwarenessState::None && _cautionType != WarningType::CautionRunning) StepAlert();
    if (!_arrow) StepArrow();
}

void PersonTarget::StepAlert() {
    const float delta = engine::Time::Delta();
    engine::RigidBody& body = *GetComponent<engine::RigidBody>();
    if (!body.IsKinematic())
        body.SetVelocity(engine::Lerp(body.Velocity(), {0, body.Velocity().y, 0}, _stopAcceleration * delta));
    if (!_spottedTimer) return;

    // The count stands still once another warning has made the target Spotted early, but a turn
    // already under way goes on.
    if (_awarenessState == AwarenessState::Caution) *_spottedTimer += delta;
    // The first half of the time passes without a turn. With the default 4 s, the target turns
    // from 2 s on and is Spotted at 4 s; with a silencer and the default 10 s, that is 5 s and 10
    // s.
    if (*_spottedTimer >= _internalSpotTime) {
        // Emptied first, so that this branch runs once and later frames leave at the check above.
        _spottedTimer.reset();
        IncreaseAwaraness(WarningType::None);
    } else if (*_spottedTimer >= _internalSpotTime / 2) {
        Object().SetRotation(engine::Lerp(Object().Rotation(), _lookDirection, _lookSpeed * delta));
    }
}

void PersonTarget::StepArrow() {
    const LevelController& mission = *LevelController::Instance();
    // Only time spent sniping counts, so with the default delay the arrow needs 20 s of it in
    // total, not 20 s of mission time.
    if (mission.IsSniping()) _secondsToArrow -= engine::Time::Delta();
    if (_secondsToArrow < 0 && isCanShowArrow()) return ShowArrow();
    // A failed mission shows the arrow without any wait, in regions numbered up to 3, whatever the
    // level.
    if (mission.MissionResult() != LevelController::MissionResultState::Fail) return;
    const auto region = LevelController::GetLevelData()->Region();
    if (region && region->Number() <= LastRegionRevealedOnFail) ShowArrow();
}

// The timed arrow is for levels of City2 numbered up to 19, apart from LongDistance, and only
// while the player is sniping.
bool PersonTarget::isCanShowArrow() const {
    const LevelData& level = *LevelController::GetLevelData();
    return level.Region() && level.Region()->AssetName() == GuidedRegion && level.Number() <= LastGuidedLevel &&
           level.AssetName() != UnguidedLevel && LevelController::Instance()->IsSniping();
}

void PersonTarget::ShowArrow() {
    // Without a panel _arrow stays null, and OnFrame keeps calling StepArrow until a mark exists.
    if (MarkPanel::Instance()) _arrow = MarkPanel::Instance()->ShowMark(_person->Model()->Head(), _person);
}

void PersonTarget::OnKill() {
    // Set first, so that a destruction from here on is not reported by OnDestroy as a removal.
    _completed = true;
    LevelController::Instance()->OnTargetEliminated(&Object());
    if (_arrow) _arrow->SetActive(false);
    // A target that keeps its path stays enabled.
    if (IsEnabled()) OnDisable();
}

void PersonTarget::OnDisable() {
    if (_warnings) _warnings->RemoveWarning(Object().InstanceId());
}

// Only a target that goes without having been killed counts as removed. The controller is checked
// because it may be destroyed before the target.
void PersonTarget::OnDestroy() {
    if (LevelController::Instance() && !_completed) LevelController::Instance()->OnTargetRemoved(&Object());
}
