/*
 * Drives an arena opponent from spawn to death and back, together with its gun effects and the
 * markers that float over it. SetInfo supplies the strength and spawn point, which OnFirstFrame
 * then applies to the person component. OnFrame is the decision loop: it waits, searches, turns
 * and shoots, and it stands still unless the match is in its sniping phase. Hits come in through
 * TakeDamage, and a fatal one leads through Dead to the delayed Disable, which hands the opponent
 * to the controller's dead list until Relive. The controller also shares the attacker and
 * on-screen lists that this code keeps up to date.
 */
#include "game/arena/match/PVPKiller.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/arena/match/PVPKillerArrow.h"
#include "game/arena/match/PVPKillerBlood.h"
#include "game/arena/match/PVPKillerName.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/hud/screens/HUD.h"
#include "game/level/props/MarkPanel.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

REGISTER_TYPE(PVPKillerWeapon);
REGISTER_TYPE(PVPManInCamera);
REGISTER_TYPE(PVPKillerAnimAction);
REGISTER_TYPE(PVPKiller);

namespace {

// Frames between two on-screen tests, each of which may cost a line cast.
constexpr int kOnScreenEvery = 30;

// Rates are compared with this draw by a strict less-than, so a rate of 0 never succeeds.
int Percent() {
    return engine::Random::Range(0, 100);
}

engine::Ref<PVPLevelController> Match() {
    return PVPLevelController::Instance();
}

}  // namespace

void PVPKillerWeapon::Reflect(engine::Type<PVPKillerWeapon>& type) {
    type.Field("mAudioSource", &PVPKillerWeapon::mAudioSource).Field("mFireFx", &PVPKillerWeapon::mFireFx);
}

void PVPKillerWeapon::Shoot() {
    if (mAudioSource) mAudioSource->Play();
    if (mFireFx) {
        // Switching the object off first makes the switch-on a real activation, so a flash still
        // active from the previous shot starts again.
        mFireFx->SetActive(false);
        mFireFx->SetActive(true);
    }
}

void PVPManInCamera::Reflect(engine::Type<PVPManInCamera>& /*type*/) {}

void PVPManInCamera::OnWake() {
    // The renderer is looked up on this same object, which is why PVPKiller adds the component to
    // the body's object and not to its own root.
    if (const auto body = GetComponent<engine::Renderer>()) {
        body->VisibilityChanged.Add(this, &PVPManInCamera::OnVisibilityChanged);
    }
}

void PVPManInCamera::OnVisibilityChanged(bool visible) {
    const auto match = Match();
    // Visibility changes that arrive before the match has its player and HUD are dropped, and
    // isShow keeps its former value.
    if (match && match->_pvpPlayer && match->GetHUD()) isShow = visible;
}

void PVPKillerAnimAction::Reflect(engine::Type<PVPKillerAnimAction>& /*type*/) {}

void PVPKillerAnimAction::OnStateEnter(engine::Animator& animator) {
    if (_mPVPKiller) return;
    if (const auto parent = animator.Object().Parent()) _mPVPKiller = parent->GetComponent<PVPKiller>();
}

void PVPKiller::Reflect(engine::Type<PVPKiller>& type) {
    type.Field("searchAnimTimeMin", &PVPKiller::searchAnimTimeMin)
        .Field("searchAnimTimeMax", &PVPKiller::searchAnimTimeMax);
    // CallLater in Dead refers to Disable by this name, so the two strings must stay equal.
    type.Method("Disable", &PVPKiller::Disable);
}

float PVPKiller::DrawSearchTime() const {
    return engine::Random::Range(_gameInfo.SearchTimeMin, _gameInfo.SearchTimeMax);
}

void PVPKiller::Trigger(std::string_view name) {
    if (_animator) _animator->SetTrigger(name);
}

// Must run before the first frame, because OnFirstFrame takes the health from _gameInfo. A null
// point leaves the object where it is. The shot timer starts full, so the first shot comes a whole
// ShootDuration after the first turn is finished.
void PVPKiller::SetInfo(const PVPUser& userInfo, const PVPGamePlayerInfo& gameInfo, Point point) {
    _userInfo = userInfo;
    _gameInfo = gameInfo;
    _curBornTransform = point;
    if (point) Object().SetPosition(point->Position());
    _searchTimer = DrawSearchTime();
    _shootTimer = _gameInfo.ShootDuration;
}

void PVPKiller::OnFirstFrame() {
    _person = GetComponent<Person::Person>();
    if (const auto body = Object().GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
        body->Object().AddComponent<PVPManInCamera>()->mPVPKiller = this;
    }
    if (_person) _person->SetMaxHealth(_gameInfo.Hp);
    _animator = Object().GetComponentInChildren<engine::Animator>();
    if (_person) {
        if (const auto gun = _person->RightHandAttachment()) _weapon = gun->GetComponentInChildren<PVPKillerWeapon>();
    }
    searchAnimDt = engine::Random::Range(searchAnimTimeMin, searchAnimTimeMax);
    engine::Log::Info("PVPKiller {}: level {}", Object().Name(), _gameInfo.Level);
    if (_animator) curAnimState = _animator->CurrentState().name;
    dead = false;
}

void PVPKiller::OnEnable() {
    // Relive reactivates the object and so passes through here, which brings the revenge arrow
    // back over an opponent that still has the player to answer to.
    if (_revenge) ShowArrow(2);
}

float PVPKiller::Hp() const {
    return _person ? _person->CurrentHealth() : 0.0f;
}

void PVPKiller::SetHp(float hp) {
    if (_person) _person->SetCurrentHealth(hp);
}

float PVPKiller::HpPercent() const {
    // The test of MaxHP keeps a base health of zero from becoming a divisor.
    return _person && MaxHP() > 0 ? _person->CurrentHealth() / MaxHP() : 0.0f;
}

float PVPKiller::MaxHP() const {
    // Looked up on each call and not read from _person, which stays empty until OnFirstFrame; the
    // result is therefore valid earlier too.
    const auto person = GetComponent<Person::Person>();
    return person ? person->BaseHealth() : 0.0f;
}

engine::Ref<engine::SceneObject> PVPKiller::HeadTra() const {
    const auto person = GetComponent<Person::Person>();
    const auto model = person ? person->Model() : nullptr;
    return model ? model->Head() : nullptr;
}

void PVPKiller::OnFrame() {
    const auto match = Match();
    if (!match || !match->IsSniping() || match->IsEnd() || dead) return;
    const float dt = engine::Time::Delta();
    // A target that died is released before anything else, so the rest of the frame sees either a
    // living target or none, and a fresh search delay begins.
    if (_curTarget && _curTarget->dead) {
        SetCurTarget(nullptr);
        _searchTimer = DrawSearchTime();
    }
    if (!_curTarget && curAnimState == "Normal") {
        if (searchAnimDt < 0) {
            Trigger(engine::Random::Range(0, 2) == 1 ? "Idle1" : "Idle2");
            searchAnimDt = engine::Random::Range(searchAnimTimeMin, searchAnimTimeMax);
        } else {
            searchAnimDt -= dt;
        }
    }
    if (!_curTarget) {
        if (_searchTimer > 0) {
            _searchTimer -= dt;
        } else {
            // A search that finds nobody does not refill _searchTimer, so it is repeated on each
            // following frame until a target is set.
            SearchTarget();
        }
    }
    if (_curTarget && !_curTarget->dead) {
        // The shot timer runs only once the turn is complete. It is not refilled on a change of
        // target, so time already waited counts towards the first shot at the next one.
        if (!isRotated) {
            ChangeRotate();
        } else if (_shootTimer < 0) {
            ShootTarget();
        } else {
            _shootTimer -= dt;
        }
    }
}

// Makes up to two draws. With a FindPlayerRate of 30, a roll of 29 or less tries the player
// directly; otherwise, or if the player can't be taken, a living fighter other than itself is
// drawn at random. The caller must have checked that a match exists.
void PVPKiller::SearchTarget() {
    const auto match = Match();
    std::vector<engine::Ref<PVPManBase>> candidates;
    for (const auto& fighter : match->Fighters()) {
        if (fighter && !fighter->dead && fighter.Get() != this) candidates.push_back(fighter);
    }
    const auto player = match->_pvpPlayer;
    // Reads the player without a null check, so it may be called only where the player is known to
    // exist: after the test in the first condition, or when the non-null drawn fighter equals it.
    // The line cast comes first, the count of attackers second.
    const auto mayTakePlayer = [&] { return TargetTest(player->Object().Position()) && match->GetPlayerAttackerNum(); };
    if (Percent() < _gameInfo.FindPlayerRate && player && !player->dead && mayTakePlayer()) {
        SetCurTarget(player);
        return;
    }
    if (candidates.empty()) return;
    const auto& drawn =
        candidates.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size()))));
    // The player can come up in the general draw as well, and the same two conditions then apply.
    // Failing them ends this search with no target.
    if (drawn.Get() == player.Get() && !mayTakePlayer()) return;
    SetCurTarget(drawn);
}

// The one place where _curTarget changes, so the animator flag and the controller's attacker list
// follow it. A new target restarts the turn; setting the same one again does not.
void PVPKiller::SetCurTarget(PVPManBase* target) {
    if (target && target != _curTarget.Get()) {
        const engine::Vector3 direction = target->Object().Position() - Object().Position();
        // Only the sign of the height difference counts: a target 3 units higher or 0.1 higher
        // both give 1, the end value for the animator's Dir.
        directionY = direction.y > 0 ? 1.0f : direction.y < 0 ? -1.0f : 0.0f;
        const engine::Vector3 flat(direction.x, 0, direction.z);
        // The height is removed so that the body turns about the vertical only. A target straight
        // above or below leaves a zero vector, which has no direction, so the present facing is
        // used.
        targetDir = engine::LookRotation(glm::length(flat) > 0 ? flat : Object().Forward());
        curDir = _animator ? _animator->GetFloat("Dir") : 0.0f;
        rotateDt = 0;
        isRotated = false;
        if (_animator) _animator->SetBool("HadTarget", true);
    } else if (!target && _animator) {
        _animator->SetBool("HadTarget", false);
    }
    // Stored before the controller is told, because AddToAttackerList may at once choose this
    // opponent for the direction marker.
    _curTarget = target;
    const auto match = Match();
    if (!match) return;
    if (target && target == match->_pvpPlayer.Get()) {
        match->AddToAttackerList(this);
    } else {
        match->RemoveFromAttackerList(this);
    }
}

void PVPKiller::ChangeRotate() {
    if (!_curTarget || isRotated) return;
    if (_animator) _animator->SetFloat("Dir", curDir + (directionY - curDir) * std::min(rotateDt, 1.0f));
    Object().SetRotation(glm::slerp(Object().Rotation(), targetDir, std::min(rotateDt, 1.0f)));
    rotateDt += engine::Time::Delta();
    isRotated = rotateDt > 1;
}

void PVPKiller::ShootTarget() {
    Trigger("Shoot");
    const bool head = Percent() < _gameInfo.HeadShotRate;
    // A reference of its own keeps the target fixed through the hit, whatever the hit does to
    // _curTarget.
    const engine::Ref<PVPManBase> target = _curTarget;
    target->TakeDamage(this, head ? KillType::Head : KillType::Body, static_cast<float>(_gameInfo.Attack));
    // Points for the hit itself. A kill adds kKillScore on top, credited by the victim's Dead.
    AddScore(head ? 2.0f : 1.0f);
    if (const auto match = Match()) match->OnScoreChange();
    _shootTimer = _gameInfo.ShootDuration;
    if (_weapon) _weapon->Shoot();
}

bool PVPKiller::TargetTest(engine::Vector3 tarPos) const {
    const auto head = HeadTra();
    const engine::Vector3 from = head ? head->Position() : Object().Position();
    // Any collider on the tested layers between the two points blocks the view; the mask leaves
    // out layers 15 and 20.
    return !engine::Physics::Linecast(from, tarPos, kLineTestLayers).has_value();
}

void PVPKiller::TakeDamage(PVPManBase* from, KillType type, float dm) {
    if (dead) return;
    // Remembered at each hit, so that a later Dead without a killer can still credit the last one
    // to hit.
    _killer = from;
    SetHp(Hp() - dm);
    if (Hp() <= 0) {
        Dead(from);
    } else {
        Trigger(type == KillType::Body ? "HitBody" : "HitHead");
    }
}

// Runs once per life, guarded by the dead flag. The flag is set before the controller is called,
// since the controller skips dead opponents when it passes on the direction marker.
void PVPKiller::Dead(PVPManBase* killer) {
    if (dead) return;
    PVPManBase::Dead(killer);
    dead = true;
    HideArrow();
    const auto match = Match();
    if (mShowDirection) {
        // Cleared before the call, because ShowKillerDirection does nothing while any attacker
        // still carries the marker.
        mShowDirection = false;
        if (match) match->ShowKillerDirection(false);
    }
    if (match) match->RemoveFromScreenList(this);
    if (killer) _killer = killer;
    if (_killer) {
        _killer->AddScore(PVPLevelController::kKillScore);
        if (match) {
            match->OnScoreChange();
            match->ShowKillTips(_killer, this);
        }
    }
    if (_person) _person->LeaveRightHandAttachment();
    // The body stays active for the death animation; the wait for revival starts only in Disable.
    CallLater(kDisappearSeconds, "Disable");
    Trigger("KillBody");
    if (killer && match && killer == match->_pvpPlayer.Get()) _revenge = false;
}

void PVPKiller::Disable() {
    Object().SetActive(false);
    if (blood) blood->Reset();
    if (const auto match = Match()) match->AddToDeadList(this);
}

void PVPKiller::Relive() {
    // Has to precede SetActive, whose OnEnable may show the revenge arrow; hiding afterwards would
    // remove it again.
    HideArrow();
    engine::Log::Error("{}复活了", Object().Name());
    Object().SetActive(true);
    if (_person) {
        _person->SetMaxHealth(_gameInfo.Hp);
        _person->Relive();
    }
    // Also takes this opponent off the attacker list, where it may have stayed while dead.
    SetCurTarget(nullptr);
    _searchTimer = DrawSearchTime();
    dead = false;
}

void PVPKiller::ShowArrow(int type) {
    // An existing arrow is reused for the same type and replaced for another: after type 1, a
    // request for type 2 destroys the object and asks MarkPanel for a new one.
    if (type != preArrowType && arrowObj) {
        engine::Destroy(&*arrowObj);
        arrowObj = nullptr;
    }
    preArrowType = type;
    if (arrowObj) {
        arrowObj->SetActive(true);
        return;
    }
    const auto marks = MarkPanel::Instance();
    if (const auto head = HeadTra(); marks && head) arrowObj = marks->ShowMarkPVP(type, &*head, &*_person);
}

void PVPKiller::HideArrow() {
    if (arrowObj) arrowObj->SetActive(false);
}

void PVPKiller::SetStrikeBack() {
    if (dead) return;
    const auto match = Match();
    // Striking back goes straight to SetCurTarget, without the line test and the attacker limit
    // that SearchTarget applies.
    if (match && _gameInfo.StrikeBackRate > Percent()) SetCurTarget(match->_pvpPlayer);
}

void PVPKiller::ShowBlood(int damage, KillType type) {
    const auto match = Match();
    const auto hud = match ? match->GetHUD() : nullptr;
    // Fetched from the HUD at the first hit and kept for later ones.
    if (!blood && hud) blood = hud->GetPVPKillerHpObj();
    if (blood) blood->Show(this, damage, type == KillType::Head);
}

void PVPKiller::ShowName() {
    const auto match = Match();
    const auto hud = match ? match->GetHUD() : nullptr;
    if (!nameObj && hud) nameObj = hud->GetPVPNameObj();
    if (nameObj) nameObj->Show(this);
}

void PVPKiller::ShowDirection(bool flag) {
    const auto match = Match();
    const auto hud = match ? match->GetHUD() : nullptr;
    // A marker is created only when one is to be shown; hiding without one does nothing.
    if (flag && !directionObj && hud) {
        directionObj = hud->GetDirectionArrowObj();
        if (directionObj) directionObj->Show(this);
    }
    if (directionObj) directionObj->Object().SetActive(flag);
}

void PVPKiller::OnPhysicsStep() {
    const auto match = Match();
    // The frame count doesn't advance with physics steps, so several steps in one frame can all
    // pass. That is harmless, as the list calls ignore repeats.
    if (engine::Time::FrameCount() % kOnScreenEvery != 0 || !match || !match->GetHUD() || dead) return;
    const auto camera = engine::Camera::Main();
    if (!camera || !match->_pvpPlayer) return;
    const engine::Vector3 point = camera->WorldToScreenPoint(Object().Position());
    // The real size of the view, whatever the window.
    const engine::Vector2 view = engine::Screen::Size();
    // A negative z means the point is behind the camera, where x and y could still fall inside the
    // view.
    const bool onScreen = point.z >= 0 && point.x >= 0 && point.x <= view.x && point.y >= 0 && point.y <= view.y;
    if (onScreen && TargetTest(match->_pvpPlayer->Object().Position())) {
        match->AddToScreenList(this);
    } else {
        match->RemoveFromScreenList(this);
    }
}
