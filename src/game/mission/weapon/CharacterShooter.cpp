/*
 * Runs the player's weapon: it loads the model, turns button presses into shots, measures the
 * distance and reloads. Start loads the selected weapon and joins the mission; ShootDown and
 * ShootUp either raise and clear _autoFiring, which OnFrame turns into shots, or fire once on
 * release. PerformShoot tests the hits, deals the damage, reports the result, spends the round and
 * only then plays feedback. Loading, shooting and reloading are routines that can overlap across
 * frames, so _weapon may become null during a wait and is tested again afterwards.
 */
#include "game/mission/weapon/CharacterShooter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/services/Device.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/events/wanted/WantedPerson.h"
#include "game/hud/screens/HUD.h"
#include "game/level/events/EventManager.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/WeaponBob.h"
#include "game/mission/powerups/PowerupControl.h"
#include "game/mission/sight/CrossHair.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/FakeBullet.h"
#include "game/mission/weapon/Weapon.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"
#include "game/services/social/AchievementManager.h"

namespace Player {
namespace {

constexpr float AimReach = 500;
constexpr float MissHintReach = 600;

bool IsOnKillCam() {
    return LevelController::Instance()->State() == LevelController::LevelState::KillCam;
}

}  // namespace

REGISTER_TYPE(CharacterShooter);
REGISTER_TYPE(PVPCharacterShooter);

void CharacterShooter::Reflect(engine::Type<CharacterShooter>& type) {
    using Self = CharacterShooter;
    type.Field("_cameraMovement", &Self::_cameraMovement)
        .Field("_hand", &Self::_hand)
        .Field("_distanceViewOffset", &Self::_distanceViewOffset)
        .Field("_windViewOffset", &Self::_windViewOffset)
        .Field("_distanceMask", &Self::_distanceMask)
        .Field("_shootMask", &Self::_shootMask)
        .Field("_visibilityMask", &Self::_visibilityMask)
        .Field("_shootCoolDown", &Self::_shootCoolDown)
        .Field("_shootDuration", &Self::_shootDuration)
        .Field("_bulletTrail", &Self::_bulletTrail)
        .Field("_killDelay", &Self::_killDelay)
        .Field("_crossHair", &Self::_crossHair)
        .Field("_scopeCam", &Self::_scopeCam)
        .Field("_sightControl", &Self::_sightControl)
        .Field("_normalizeHitPoints", &Self::_normalizeHitPoints)
        .Field("_prioritizeTargets", &Self::_prioritizeTargets);
    type.Method("ReloadFromButton", &Self::ReloadFromButton).Method("ResetAmmo", &Self::ResetAmmo);
}

// A cross-hair, when there is one, takes precedence over the shooter's own _scopeCam;
// GetSightControl chooses in the same way.
engine::Ref<engine::Camera> CharacterShooter::ScopeCam() const {
    return _crossHair ? _crossHair->ScopeCam() : _scopeCam;
}

engine::Ref<SightControl> CharacterShooter::GetSightControl() const {
    return _crossHair ? _crossHair->GetSightControl() : _sightControl;
}

bool CharacterShooter::ShowWeapon() const {
    return _weapon && _weapon->Object().IsActiveSelf();
}

void CharacterShooter::SetShowWeapon(bool show) {
    if (_weapon) _weapon->Object().SetActive(show);
}

void CharacterShooter::OnWake() {
    if (!_crossHair) ReplaceCrossHairPlaceholder();
    engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Prefab/MarkPanel"));
}

void CharacterShooter::ReplaceCrossHairPlaceholder() {
    const engine::Ref<engine::SceneObject> place = Object().FindDescendant("Crosshair");
    // Without the placeholder _crossHair stays null, and the getters fall back to the shooter's
    // own fields.
    if (!place) return;
    _crossHair = engine::Instantiate(engine::Resources::Load<CrossHair>("Prefab/Crosshair"), place->Parent());
    _crossHair->Object().SetLocalPose(place->LocalPosition(), place->LocalRotation(), place->LocalScale());
    _crossHair->PreparePictures();
    place->SetActive(false);
}

void CharacterShooter::OnFirstFrame() {
    StartRoutine(Start());
}

engine::Routine CharacterShooter::Start() {
    LevelController& mission = *LevelController::Instance();
    _killCam = mission.GetKillCam();
    _powerupControl = GetComponent<Powerup::PowerupControl>();
    // Subscribed before the test for a weapon, so a player who starts without one is still armed
    // when a weapon is selected later.
    App::User()->SelectedWeaponChanged.Add(this, &CharacterShooter::OnWeaponChanged);
    _weaponData = mission.PlayerWeapon();
    if (!_weaponData) {
        engine::Log::Warning("You have no weapon ! Go Buy one now!");
        AWAIT(engine::NextFrame());
        co_return;
    }
    AWAIT(SetPlayerWeapon(_weaponData));
    EventManager::Instance()->NotifEvent.Add(this, &CharacterShooter::HandleEvent);
    AWAIT(engine::EndOfFrame());
    SetShowWeapon(false);

    // The mission may have started while the weapon's content was downloaded, or in the frame that hid it.
    if (LevelController::Instance()->State() == LevelController::LevelState::Briefing) co_return;
    // MissionStart may already have been handled during the wait for the end of the frame.
    // Removing the handler first keeps it from being added twice, and running OnMissionStart again
    // shows the weapon that SetShowWeapon has just hidden.
    LevelController::Instance()->GetHUD()->ReloadPressed.Remove(this, &CharacterShooter::ReloadFromButton);
    OnMissionStart();
}

engine::Routine CharacterShooter::SetPlayerWeapon(engine::Ref<WeaponData> weapon) {
    if (!weapon->IsReady()) weapon->Request();
    AWAIT(engine::Until([weapon] { return weapon->IsReady(); }));
    if (_weapon) engine::Destroy(&_weapon->Object());
    // _weapon stays null until the new model is ready, which is why other code tests it before
    // use.
    _weapon = nullptr;
    _weaponData = weapon;

    // The model sets itself up in its first frame, and can be fired only after that.
    const engine::Ref<Weapon> model = engine::Instantiate(weapon->Prefab())->GetComponent<Weapon>();
    AWAIT(engine::NextFrame());
    // Two weapon changes can overlap in these waits. A model that another run has installed
    // meanwhile is destroyed here, so only one remains in the hand.
    if (_weapon) engine::Destroy(&_weapon->Object());
    _weapon = model;
    _weapon->SetData(weapon);
    _hand->SetWeapon(_weapon);
    _currentAmmo = weapon->UpgradedParams().ClipSize();
    _weaponAnimation = _weapon->Object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    _weaponAnimation->SetBool("bolled", true);
    SetShowWeapon(false);
    AWAIT(engine::NextFrame());
}

void CharacterShooter::OnWeaponChanged(engine::Ref<WeaponData>, engine::Ref<WeaponData> selectedWeapon) {
    if (!selectedWeapon) return;
    StartRoutine(ChangePlayerWeapon(selectedWeapon));
    LevelController::Instance()->CheckKillCam();
}

engine::Routine CharacterShooter::ChangePlayerWeapon(engine::Ref<WeaponData> weapon) {
    AWAIT(SetPlayerWeapon(weapon));
    if (LevelController::Instance()->IsSniping()) SetShowWeapon(true);
    if (_weaponAnimation) _weaponAnimation->SetTrigger("Carry");
}

void CharacterShooter::HandleEvent(const EventManager::Event& newEvent) {
    if (newEvent.eventType == EventManager::EventType::MissionStart) OnMissionStart();
}

void CharacterShooter::OnMissionStart() {
    LevelController::Instance()->GetHUD()->ReloadPressed.Add(this, &CharacterShooter::ReloadFromButton);
    SetShowWeapon(true);
    if (_weaponAnimation) _weaponAnimation->SetTrigger("Carry");
}

void CharacterShooter::OnFrame() {
    if (engine::Device::Get().platform == engine::RuntimePlatform::WindowsEditor &&
        engine::Input::KeyDown(engine::Key::Space)) {
        ShootDown();
        ShootUp();
    }
    const LevelController& mission = *LevelController::Instance();
    if (!mission.IsSniping() || !_weapon) return;
    if (engine::Input::KeyDown(engine::Key::A)) _weaponAnimation->Play("WeaponIdle");
    if (_autoFiring) Shoot();
    // Tested again because Shoot may spend the last round, and StartReload then ends automatic
    // fire.
    if (!_autoFiring) _weapon->RecoverSpread();
    if (mission.UseBallistics()) ComputeDistance();
    _coolDownTime -= engine::Time::Delta();
}

bool CharacterShooter::IsShotAllowed() const {
    // A zoom of 1 is the hip view, from which only weapons with AllowedHipShot may fire.
    return _weaponData->AllowedHipShot() || _cameraMovement->CurrentZoom() != 1;
}

void CharacterShooter::ShootDown() {
    if (_weaponData && _weaponData->AutomaticFire() && IsShotAllowed()) _autoFiring = true;
}

void CharacterShooter::ShootUp() {
    _autoFiring = false;
    if (_weaponData && !_weaponData->AutomaticFire() && IsShotAllowed()) Shoot();
}

void CharacterShooter::Shoot() {
    if (CanShoot()) StartRoutine(PerformShoot());
}

engine::Routine CharacterShooter::PerformShoot() {
    // The hits are settled before SpendRound adds spread and camera kick, so a round isn't
    // disturbed by its own recoil. AssistHits comes before the damage, which therefore reaches
    // only the hits that it leaves.
    _hits = ShootTest();
    AssistHits();
    _weapon->PerformDamages(_hits);
    const bool hasWantedPerson =
        std::ranges::any_of(_hits, [](const HitInfo& hit) { return hit.person.As<Wanted::WantedPerson>() != nullptr; });
    ReportShot();
    SpendRound();

    // By the next frame the mission knows whether the kill camera will show this shot.
    AWAIT(engine::NextFrame());
    if (!_weapon) co_return;
    if (!IsOnKillCam()) {
        ShowFeedbacks(hasWantedPerson);
        _weapon->FireFeedback();
    }
    const auto& sound =
        _weaponData->UpgradedParams().Silenced() ? _weapon->SilencedShootSound() : _weapon->ShootSound();
    AudioManager::Instance()->PlayAudio(sound.clipName, false, 1);
    if (_weaponAnimation->Object().IsActiveInHierarchy()) _weaponAnimation->SetTrigger("Shoot");
}

void CharacterShooter::AssistHits() {
    const auto isTarget = [](const HitInfo& hit) { return hit.person && hit.person->GetComponent<PersonTarget>(); };
    // Other hits are dropped only if at least one target was hit, so this step never empties the
    // list that ReportShot reads with front().
    if (_prioritizeTargets && std::ranges::any_of(_hits, isTarget)) std::erase_if(_hits, std::not_fn(isTarget));
    if (!_normalizeHitPoints) return;
    for (HitInfo& hit : _hits) {
        if (!hit.person) continue;
        // Moves the hit to the position of the object struck and clears the local point to match;
        // hits on props keep their exact place.
        hit.point = hit.HitObject()->Position();
        hit.localPoint = {};
    }
}

void CharacterShooter::ReportShot() {
    App::Achievements()->RegisterKills(static_cast<int>(std::ranges::count_if(_hits, &HitInfo::killed)));
    // Needs at least one hit, as front() on an empty vector is undefined. A miss is an entry with
    // neither person nor hitable, whose point still says where the shot went.
    if (_hits.front().person || _hits.front().hitable) {
        LevelController::Instance()->ShowWindDistanceTip = false;
    } else {
        TestFakeShoot();
        ShotMiss(_hits.front().point);
    }
}

// A miss that was aimed straight at somebody points the player at wind and distance.
void CharacterShooter::TestFakeShoot() {
    // The ray runs through the screen's centre without the shift for wind and drop, so it shows
    // whom the player was aiming at. It has to be cast before SpendRound plays the camera's shot
    // animation.
    const auto hit = engine::Physics::Raycast(RayFromCentre({}), MissHintReach, _shootMask);
    const auto person = hit ? hit->Object().GetComponent<Person::Person>() : nullptr;
    if (!person || !person->IsAlive()) return;
    LevelController::Instance()->ShowWindDistanceTip = true;
    GetSightControl()->HighlightWindDistance();
}

void CharacterShooter::SpendRound() {
    _weapon->IncreaseSpread();
    --_currentAmmo;
    _cameraMovement->ShootAnimation();
    // Seconds between shots: a fire rate of 4 gives 0.25.
    _coolDownTime = 1 / _weaponData->UpgradedParams().FireRate();
    CurrentAmmoChanged(_currentAmmo);
    if (_currentAmmo == 0) StartReload();
}

engine::Ray CharacterShooter::RayFromCentre(engine::Vector2 offset) const {
    const engine::Vector2 centre(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
    return _cameraMovement->GetCamera()->ScreenPointToRay(centre + offset);
}

// Shots and the aim test both start from this ray, so what CheckHitTarget reports follows the same
// wind and drop as the weapon.
engine::Ray CharacterShooter::AimRay() const {
    return RayFromCentre(GetSightControl()->GetShootOffset());
}

std::vector<HitInfo> CharacterShooter::ShootTest() {
    if (!_weapon) return {};
    _offsetRay = AimRay();
    return _weapon->ShootTest(_offsetRay, _shootMask);
}

const std::optional<HitInfo>& CharacterShooter::CheckHitTarget() {
    if (std::exchange(_aimTested, true)) return _checkHitOutput;
    // Cleared before the early return, so a look into empty space doesn't keep the previous
    // target.
    _checkHitOutput.reset();
    _offsetRay = AimRay();
    const auto hit = engine::Physics::Raycast(_offsetRay, AimReach, _shootMask);
    if (!hit) return _checkHitOutput;

    const auto person = hit->Object().GetComponent<Person::Person>();
    const auto prop = hit->Object().GetComponent<Hitable>();
    // A dead person is no target, though a Hitable on the same object still counts unless it is
    // destroyed.
    if (person && person->IsAlive()) {
        _checkHitOutput = {.person = person, .collider = hit->collider};
    } else if (prop && !prop->Destroyed()) {
        _checkHitOutput = {.hitable = prop, .collider = hit->collider};
    }
    return _checkHitOutput;
}

void CharacterShooter::ComputeDistance() {
    const engine::SceneObject& eye = _cameraMovement->Object();
    // Measured along the eye's forward direction without the shot offset: the distance sets the
    // drop, so following the drop would feed back into the measurement. Nothing within AimReach
    // gives -1, at which the read-out shows a dash and the old distance stays in force.
    const auto hit = engine::Physics::Raycast({eye.Position(), eye.Forward()}, AimReach, _distanceMask);
    GetSightControl()->SetCurrentDistance(hit ? hit->distance : -1);
}

void CharacterShooter::ReloadFromButton() {
    // _reload is running from the moment the reload is started, including the wait for
    // _shootDuration in which _reloading isn't set yet.
    if (_reload.IsRunning() || _currentAmmo == _weaponData->UpgradedParams().ClipSize()) return;
    _currentAmmo = 0;
    CurrentAmmoChanged(0);
    StartReload();
}

void CharacterShooter::ResetAmmo() {
    // Without a weapon the shooter stays inert, and an arena relive still has to go through.
    if (!_weaponData) return;
    _currentAmmo = _weaponData->UpgradedParams().ClipSize();
    CurrentAmmoChanged(_currentAmmo);
    _reloading = false;
}

void CharacterShooter::StartReload() {
    // A trigger held through the reload doesn't resume fire; ShootDown has to be called again.
    _autoFiring = false;
    _reload = StartRoutine(Reload());
}

engine::Routine CharacterShooter::Reload() {
    AWAIT(engine::Seconds(_shootDuration));
    _reloading = true;
    StartReloading();
    // On the kill camera no reload animation is started here and ResetAmmo isn't reached, so
    // _reloading stays set until a later call clears it.
    if (IsOnKillCam()) co_return;

    WeaponBob& hands = *_cameraMovement->GetWeaponBob();
    const bool isPistol = LevelController::Instance()->PlayerWeapon()->WeaponCategory() == WeaponCategory::Pistol;
    isPistol ? hands.StartReloadAnimationPistol() : hands.StartReloadAnimation();
    const float seconds = _weaponData->UpgradedParams().ReloadTime();
    // Runs alongside the wait below, so the weapon's feedback falls in the middle: with a reload
    // time of 3 s it comes after 1.5 s.
    StartRoutine(WeaponReloardFeedback(seconds / 2));
    AWAIT(engine::Seconds(seconds));
    EndReloading();
    ResetAmmo();
}

engine::Routine CharacterShooter::WeaponReloardFeedback(float seconds) {
    AWAIT(engine::Seconds(seconds));
    // The weapon may have been changed or be between two models by now.
    if (_weapon) _weapon->ReloadFinished();
}

}  // namespace Player
