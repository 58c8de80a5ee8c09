/*
 * Carries out authored kill actions, which start from an event, from the mission timer or from a
 * direct call. Events and calls go through Trigger, which honours the action's delay, while the
 * timer goes straight to PerformKill. PerformKill decides whether the action may still fire and
 * sends each target to a shot at a person, into the air or at the player. The shots at the player
 * and into the air run on as routines, which is why life is checked again after waits.
 */
#include "game/people/armed/Killer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/armed/Weapon.h"

REGISTER_TYPE(Person::Killer);

namespace Person {
namespace {

using ShotType = Killer::KillAction::ShotType;

// How close the body must have turned to the player before the gun starts firing.
constexpr float OnTargetDegrees = 2;

engine::Vector3 SniperPosition() {
    return LevelController::Instance()->GetPlayer()->Object().Position();
}

}  // namespace

// The strings are the names used in the data and can differ from the members, as
// "_localDirectionOverride" does.
void Killer::KillAction::KillTarget::Reflect(engine::Type<KillTarget>& type) {
    type.Field("_targetPerson", &KillTarget::TargetPerson).Field("_shotType", &KillTarget::ShotType);
    type.Field("_highlightKiller", &KillTarget::HighlightKiller).Field("_shotHitOffset", &KillTarget::ShotHitOffset);
    type.Field("_overrideDirection", &KillTarget::OverrideDirection).Field("_maxDistance", &KillTarget::MaxDistance);
    type.Field("_localDirectionOverride", &KillTarget::DirectionOverride);
}

void Killer::KillAction::Reflect(engine::Type<KillAction>& type) {
    type.Field("_targets", &KillAction::KillTargets).Field("_triggerTime", &KillAction::TriggerTime);
    type.Field("_triggerDelay", &KillAction::TriggerDelay).Field("_shotDuration", &KillAction::ShotDuration);
    type.Field("_triggerEvents", &KillAction::TriggerEvents).Field("_cancelEvents", &KillAction::CancelEvents);
    type.Field("_once", &KillAction::Once);
}

void Killer::Reflect(engine::Type<Killer>& type) {
    type.Field("_weaponHeight", &Killer::_weaponHeight).Field("_animatorShootTrigger", &Killer::_animatorShootTrigger);
    type.Field("_killActions", &Killer::_killActions);
    type.Field("_lookSpeed", &Killer::_lookSpeed).Field("_killPlayerDelay", &Killer::_killPlayerDelay);
    type.Field("_visibilityMask", &Killer::_visibilityMask)
        .Field("_visibilityCheckInterval", &Killer::_visibilityCheckInterval);
    type.Method("DoKillAction", &Killer::DoKillAction).Method("DoKillActions", &Killer::DoKillActions);
    type.Method("Disable", &Killer::Disable).Method("HighlightKiller", &Killer::HighlightKiller);
}

void Killer::OnWake() {
    _person = GetComponent<Person>();
    EventManager::Subscribe({this, &Killer::HandleNotifEvent});
}

void Killer::OnFirstFrame() {
    FindWeapon();
}

// Tried in the first frame and again before each kill, so a gun attached in between is still
// found. The early return keeps the Killed handler from being added again.
void Killer::FindWeapon() {
    if (_weapon) return;
    _weapon = Object().GetComponentInChildren<Weapon>();
    if (_weapon) _person->Killed.Add(_weapon, &Weapon::StopShooting);
}

void Killer::OnDisable() {
    if (!_person) return;
    _person->Killed.Remove(_weapon, &Weapon::StopShooting);
    // A kill disables the killer; its aim comes down when the death is shown.
    _person->FeedbackKilled.Remove(this, &Killer::HandleFeedbackKilled);
    // Together with the removal just before, this leaves a single handler however often the
    // component is disabled.
    _person->FeedbackKilled.Add(this, &Killer::HandleFeedbackKilled);
}

// Takes itself off first, so one disabling lowers the weapon once.
void Killer::HandleFeedbackKilled() {
    _person->FeedbackKilled.Remove(this, &Killer::HandleFeedbackKilled);
    LowerWeapon();
}

void Killer::LowerWeapon() {
    if (_weapon) _weapon->StopShooting();
    if (const auto animator = _person->GetAnimator()) animator->SetBool("Aim", false);
}

// The pointer leads into _killActions and is good only until that list is resized.
Killer::KillAction* Killer::GetPlayerKillTarget() {
    const auto found = std::ranges::find_if(_killActions, [](const KillAction& action) {
        return std::ranges::count(action.KillTargets, ShotType::ShootPlayer, &KillTarget::ShotType) > 0;
    });
    return found == _killActions.end() ? nullptr : &*found;
}

void Killer::HandleNotifEvent(const EventManager::Event& event) {
    // The subscription made on waking stays while the component is disabled, so the check is made
    // here.
    if (!IsEnabled()) return;
    for (size_t index = 0; index < _killActions.size(); ++index) {
        if (event.MatchesAny(_killActions[index].TriggerEvents)) Trigger(index);
        // Cancelling comes after triggering. If one event does both, an action without delay has
        // already fired, while a delayed one is refused when its wait ends.
        if (event.MatchesAny(_killActions[index].CancelEvents)) _killActions[index].Deactivated = true;
    }
    // TriggerTime counts from this event, not from the loading of the scene.
    if (event.eventType == EventManager::EventType::MissionStart) _timerEnabled = true;
}

void Killer::OnFrame() {
    if (!_timerEnabled) return;
    _timer += engine::Time::Delta();
    for (KillAction& action : _killActions) {
        // The mark is set only once the time is reached, and the timer then never tries that
        // action again, even if PerformKill refuses it or finds nobody in range. TriggerDelay is
        // not added here.
        if (action.VerifyTimer(_timer) && !std::exchange(action.TimeTriggered, true)) PerformKill(action);
    }
}

void Killer::DoKillActions(int index) {
    // With a delay, the movement starts now and the shot falls later. An index outside the list
    // makes at() throw.
    if (_killActions.at(index).TriggerDelay > 0) _person->PlayAnimation("Shoot");
    Trigger(index);
}

void Killer::Trigger(size_t action) {
    if (_killActions[action].TriggerDelay > 0) {
        StartRoutine(DelayedKillCall(action));
    } else {
        PerformKill(_killActions[action]);
    }
}

// Holds the index rather than a reference and looks the action up after the wait. A cancel or the
// killer's death in the meantime is caught by PerformKill.
engine::Routine Killer::DelayedKillCall(size_t action) {
    AWAIT(engine::Seconds(_killActions[action].TriggerDelay));
    PerformKill(_killActions[action]);
}

void Killer::PerformKill(KillAction& action) {
    // Once blocks only an action that has really fired. One whose targets were all out of range
    // keeps Fired false and may be triggered again.
    if (action.Deactivated || (action.Once && action.Fired) || !_person->IsAlive()) return;
    FindWeapon();
    for (const KillTarget& target : action.KillTargets) {
        if (!IsInRange(target)) continue;
        action.Fired = true;
        if (target.ShotType == ShotType::ShootPlayer) {
            // The shot at the player takes several frames, so it runs by itself while the loop
            // goes on to the next target.
            StartRoutine(PlayerKill());
            continue;
        }
        target.TargetPerson ? ShootPerson(target, action.ShotDuration) : ShootAir(target, action.ShotDuration);
        if (target.HighlightKiller) HighlightKiller();
    }
}

// A shot into the air has nobody to measure to and passes. For others the limit is inclusive: with
// 50, a target at exactly 50 is shot and one at 50.5 is skipped.
bool Killer::IsInRange(const KillTarget& target) const {
    const bool atPlayer = target.ShotType == ShotType::ShootPlayer;
    if (target.MaxDistance == 0 || !(atPlayer || target.TargetPerson)) return true;
    const engine::Vector3 aim = atPlayer ? SniperPosition() : target.TargetPerson->Object().Position();
    return engine::Distance(aim, Object().Position()) <= target.MaxDistance;
}

void Killer::ShootPerson(const KillTarget& target, float duration) {
    Person& victim = *target.TargetPerson;
    engine::SceneObject& zone =
        target.ShotType == ShotType::HeadShot ? victim.HeadHitCollider()->Object() : victim.BodyHitCollider()->Object();
    victim.Kill();
    const engine::Vector3 point = zone.ToWorldPoint(target.ShotHitOffset);
    // By default the shot runs from weapon height above the killer to the hit point. With the
    // killer at (0, 0, 0), a height of 1 and a point at (0, 1, 10), that is (0, 0, 10), normalized
    // to (0, 0, 1).
    const engine::Vector3 direction = target.OverrideDirection
                                          ? Object().ToWorldDirection(target.DirectionOverride)
                                          : point - (Object().Position() + engine::Up * _weaponHeight);
    victim.DoFeedBack(point, engine::Normalized(direction), &zone, KillType::Body);
    _person->PlayAnimation("Shoot");
    // Comes last and only for show: ShootOnce may ignore the request, and the victim is dead all
    // the same.
    if (_weapon) _weapon->ShootOnce(victim.Object().Position(), duration);
}

void Killer::ShootAir(const KillTarget& target, float duration) {
    if (const auto animator = _person->GetAnimator()) {
        animator->SetBool("Aim", true);
        animator->SetFloat("AimAngle", 0);
    }
    // KeepShooting sets no end, so the routine started next is what silences the gun after the
    // duration.
    if (_weapon) _weapon->KeepShooting(Object().Position() + Object().Forward() * target.MaxDistance);
    StartRoutine(DelayedStopShooting(duration));
}

engine::Routine Killer::DelayedStopShooting(float seconds) {
    AWAIT(engine::Seconds(seconds));
    LowerWeapon();
}

bool Killer::IsVisible() const {
    // A mask of 0 turns the sight check off, and the player counts as visible at once.
    return _visibilityMask == 0 || _person->IsHeadVisibleFrom(SniperPosition(), _visibilityMask);
}

// Waits until the player can be seen, raises the alarm, then turns and aims for _killPlayerDelay
// seconds before the killing shot. Death ends it at each stage. The sight check is not repeated
// once aiming has begun.
engine::Routine Killer::PlayerKill() {
    while (_person->IsAlive() && !IsVisible()) AWAIT(engine::Seconds(_visibilityCheckInterval));
    if (!_person->IsAlive()) co_return;
    Object().SendMessage("ShootPlayer");
    AWAIT(engine::EndOfFrame());

    bool firing = false;
    // The delay runs from the start of aiming, whether or not the turn is finished. At 0.125 s a
    // frame and the default 0.5 s, the fourth pass breaks out.
    for (float seconds = 0; _person->IsAlive();) {
        // The order matters: firing is marked only once the aim is within 2 degrees, and then
        // KeepShooting is called a single time.
        if (AimAtPlayer() < OnTargetDegrees && !std::exchange(firing, true) && _weapon)
            _weapon->KeepShooting(SniperPosition());
        seconds += engine::Time::Delta();
        if (seconds >= _killPlayerDelay) break;
        AWAIT(engine::NextFrame());
    }
    // Disabling the killer while it aims still saves the player.
    if (!IsEnabled() || !_person->IsAlive()) co_return;
    if (_weapon) _weapon->HitShot();
    ThrowFromBody(EventManager::EventType::Killed);
}

float Killer::AimAtPlayer() {
    const engine::Vector3 toPlayer = SniperPosition() - Object().Position();
    if (const auto animator = _person->GetAnimator()) {
        // The angle between the line to the player and its flat projection. A player 10 up and 10
        // ahead gives 45 degrees.
        animator->SetFloat("AimAngle", engine::Angle(toPlayer, engine::Flattened(toPlayer)));
        animator->SetBool("Aim", true);
    }
    const engine::Quaternion facing = engine::LookRotation(engine::Flattened(toPlayer));
    // Closes a share of the remaining turn each frame: at the default speed of 10 and 0.02 s, a
    // fifth. The angle returned is what is left after this step and ignores the height.
    Object().SetRotation(engine::Lerp(Object().Rotation(), facing, _lookSpeed * engine::Time::Delta()));
    return engine::Angle(Object().Rotation(), facing);
}

void Killer::HighlightKiller() {
    if (IsEnabled() && _person->IsAlive()) ThrowFromBody(EventManager::EventType::HighlightKiller);
}

void Killer::ThrowFromBody(EventManager::EventType type) {
    // The event names the killer by the object of the body hit collider, not by the one that holds
    // this component.
    EventManager::ThrowEvent(type, &_person->BodyHitCollider()->Object());
}

}  // namespace Person
