/*
 * Aims and fires the sniper's weapon through simulated touches and key presses. Follow works out
 * how far the shot's ray is off the aim point and drags the finger to make up for it; FollowUntil
 * repeats this frame by frame until a condition holds or it has to give up. Aim and TryShoot both
 * run that loop between PutFingerDown and LiftFinger. The finger's position and the last aim point
 * carry over from frame to frame, so the touch must have begun before Follow runs.
 */
#include "apps/play/Marksman.h"

#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/input/InputDevice.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

namespace drive {
namespace {

/// How near to the aim point the shot's ray must pass, in world units.
constexpr float AimTolerance = 0.035f;
/// A drag of one screen height turns the view by the touch sensitivity over this.
constexpr float SensitivityPerDegree = 60;

// Needs a loaded mission with a player in it.
Player::CharacterShooter& Sniper() {
    return *LevelController::Instance()->GetPlayer();
}

/// Yaw and pitch of a direction in the rig's own frame.
engine::Vector2 Bearing(engine::Vector3 direction) {
    const engine::Vector3 local = Sniper().GetCameraMovement()->Object().Parent()->ToLocalDirection(direction);
    // hypot gives the level part of the direction, so pitch stays between -90 and 90. A local
    // direction of (1, 0, 1) has yaw 45 and pitch 0, and (0, 1, 1) has yaw 0 and pitch 45.
    return engine::Vector2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z))) *
           engine::RadiansToDegrees;
}

}  // namespace

KillType ZoneNamed(const std::string& name) {
    static const std::map<std::string, KillType> Zones = {
        {"head", KillType::Head}, {"heart", KillType::Heart}, {"body", KillType::Body}};
    if (!Zones.contains(name)) throw std::invalid_argument("expected head, heart or body");
    return Zones.at(name);
}

// AimPoint reads the target and the zone, so both must stay declared before _lastAimPoint in the
// class: members are initialised in that order.
Marksman::Marksman(Session& session, engine::SceneObject& target, KillType zone)
    : _session(session), _target(target), _zone(zone), _lastAimPoint(AimPoint()) {}

void Marksman::Aim() {
    PutFingerDown();
    const bool onTarget = FollowUntil([this] { return IsOnTarget(); }, Session::PatienceSeconds);
    LiftFinger();
    if (!onTarget) throw std::runtime_error("the aim did not reach the target");
}

void Marksman::Shoot() {
    if (!TryShoot(Session::PatienceSeconds)) throw std::runtime_error("there was no clear shot");
}

bool Marksman::TryShoot(float patienceSeconds) {
    engine::InputDevice& device = engine::InputDevice::Current();
    // Kept to compare with the count after the key press, since the press alone does not prove
    // that a shot went off.
    const int rounds = Sniper().CurrentAmmo();
    PutFingerDown();
    const auto isReady = [this] { return Sniper().CanShoot() && IsOnTarget() && IsLineClear(); };
    if (FollowUntil(isReady, patienceSeconds)) {
        // An automatic weapon fires on the press and any other on the release, so the aim follows through both.
        device.PressKey(engine::Key::Space);
        device.ReleaseKey(engine::Key::Space);
        for (int frame = 0; frame < 2; ++frame) {
            Follow();
            _session.RunFrames();
        }
    }
    // Read before the finger lifts, because lifting runs more frames.
    const bool fired = Sniper().CurrentAmmo() != rounds;
    LiftFinger();
    return fired;
}

engine::Vector3 Marksman::AimPoint() const {
    const auto person = _target->GetComponent<Person::Person>();
    if (!person) return _target->GetComponentInChildren<engine::Collider>()->GetBounds().center;
    if (_zone == KillType::Head) return person->HeadHitCollider()->GetBounds().center;
    if (_zone == KillType::Heart) return person->Model()->HeartHitCollider()->GetBounds().center;
    // Below the heart, which lies inside the body.
    constexpr float BellyDrop = 0.15f;
    return person->BodyHitCollider()->GetBounds().center - engine::Up * BellyDrop;
}

void Marksman::Follow() {
    if (!_target) return;
    const engine::Vector3 now = AimPoint();
    // The target is expected to move as far in the next frame as it did in the last. exchange
    // hands back the old point while storing the new one: from x 2.0 to 2.1 leads to an aim at
    // 2.2.
    const engine::Vector3 next = now + (now - std::exchange(_lastAimPoint, now));
    const engine::Ray shot = Sniper().AimRay();
    engine::Vector2 turn = Bearing(next - shot.origin) - Bearing(shot.direction);
    if (App::InvertYAxis()) turn.y = -turn.y;
    // A higher sensitivity needs a shorter drag. On a screen 1080 high with sensitivity 120, a
    // full height turns the view by 2 degrees, so one degree takes 540 pixels.
    const float pixelsPerDegree =
        engine::Screen::Size().y * SensitivityPerDegree / Sniper().GetCameraMovement()->TouchSensivity();
    _finger += turn * pixelsPerDegree;
    engine::InputDevice::Current().MoveTouch(Session::Finger, _finger);
}

bool Marksman::IsOnTarget() const {
    const engine::Ray shot = Sniper().AimRay();
    const engine::Vector3 toTarget = AimPoint() - shot.origin;
    // With a direction of length 1, the cross product's length is the distance from the aim point
    // to the line of the shot. The dot product rules out a target behind the shooter, which could
    // be just as near to that line.
    return engine::Dot(toTarget, shot.direction) > 0 &&
           engine::Length(engine::Cross(toTarget, shot.direction)) < AimTolerance;
}

// A bullet goes through people, so nobody else may stand before or behind the target.
bool Marksman::IsLineClear() const {
    const std::optional<Player::HitInfo>& first = Sniper().CheckHitTarget();
    // The first thing hit must be the target or a part of it; a wall or another person in front
    // fails here.
    if (!first || !(first->person ? first->person->Object() : first->hitable->Object()).IsWithin(_target)) return false;
    const std::vector<Player::HitInfo> hits = Sniper().ShootTest();
    return std::ranges::none_of(hits, [&](const Player::HitInfo& hit) {
        // Someone else in the line is accepted when they carry a PersonTarget themselves, so only
        // other people hold back the shot.
        return hit.person && &hit.person->Object() != _target && !hit.person->GetComponent<PersonTarget>();
    });
}

bool Marksman::FollowUntil(const std::function<bool()>& condition, float patienceSeconds) {
    const double deadline = engine::Time::RealNow() + patienceSeconds;
    // The target and the mission are tested before each call of the condition, since any frame can
    // end either. The conditions passed in rely on this when they read the player and the target.
    while (_target && _target->IsActiveInHierarchy() && LevelController::Instance()->IsSniping() &&
           engine::Time::RealNow() < deadline) {
        if (condition()) return true;
        Follow();
        _session.RunFrames();
    }
    return false;
}

void Marksman::PutFingerDown() {
    _finger = RequireTouchPoint("AimArea");
    engine::InputDevice::Current().BeginTouch(Session::Finger, _finger);
    _session.RunFrames();
    // The target may have moved far since the last touch, and the first Follow would take all of
    // that for the movement of one frame.
    if (_target) _lastAimPoint = AimPoint();
}

void Marksman::LiftFinger() {
    // A finger that lifts while it moves would fling the view on.
    _session.RunFrames();
    engine::InputDevice::Current().EndTouch(Session::Finger);
    _session.RunFrames();
}

}  // namespace drive
