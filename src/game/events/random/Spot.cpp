/*
 * Puts the player, targets, people and props at the spots a manager has chosen. The player's spot
 * moves the existing rig and thins out the target paths, while the other two draw an original from
 * a list and instantiate a copy of it. These draws come from the mission's one seeded source, so
 * adding, dropping or reordering one changes what later draws give for the same seed. Spots look
 * up their manager on the parent object.
 */
#include "game/events/random/Spot.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/events/random/RandomLevelController.h"
#include "game/events/random/SpotManager.h"
#include "game/level/events/spawners/TargetGenerator.h"
#include "game/level/events/spawners/TimedSpawner.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/CharacterMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

namespace RandomMission {

REGISTER_TYPE(PlayerSpot);
REGISTER_TYPE(TargetSpot);
REGISTER_TYPE(PersonSpot);

namespace {

// Spends one seeded draw. The upper bound of the range is exclusive, so three entries give indexes
// 0 to 2. An empty list is reported as a content error before anything is drawn.
template <class T>
const T& DrawFrom(const std::vector<T>& list, const engine::SceneObject& at) {
    if (list.empty()) throw engine::ContentError(at.Path() + " has nothing to place");
    return list.at(RandomLevelController::Seeded().Range(0, static_cast<int>(list.size())));
}

}  // namespace

void Spot::Reflect(engine::Type<Spot>& type) {
    type.Field("_head", &Spot::_head);
}

void PlayerSpot::Reflect(engine::Type<PlayerSpot>& type) {
    type.Base<Spot>()
        .Field("_lookVerticalAngle", &PlayerSpot::_lookVerticalAngle)
        .Field("_visiblePersons", &PlayerSpot::_visiblePersons)
        .Field("_targetGenerators", &PlayerSpot::_targetGenerators)
        .Field("_peopleSpawnCenter", &PlayerSpot::_peopleSpawnCenter)
        .Field("_peopleSpawnRadius", &PlayerSpot::_peopleSpawnRadius)
        .Field("_creatPoint", &PlayerSpot::_creatPoint);
}

engine::Ref<engine::SceneObject> PlayerSpot::Place() {
    const auto controller = RandomLevelController::Instance();
    Player::CharacterShooter& player = *controller->GetPlayer();
    const auto manager = Object().Parent()->GetComponent<PlayerSpotManager>();
    engine::SceneObject& rig = player.Object();
    rig.SetPosition(Object().Position() + engine::Up * manager->HeadHeight());
    // Only the spot's heading is taken, so a tilted spot does not tip the rig. The vertical angle
    // goes to the camera object alone, as a local rotation.
    rig.SetRotation(engine::FromEuler(0, Object().EulerAngles().y, 0));
    player.GetCameraMovement()->Object().SetLocalRotation(engine::FromEuler(_lookVerticalAngle, 0, 0));
    if (const auto movement = rig.GetComponentInChildren<Player::CharacterMovement>()) movement->Reset();
    SelectTargetGenerator();
    if (_creatPoint && controller->GetTimedSpawner())
        controller->GetTimedSpawner()->SetSpawnPositionOverride(_creatPoint);
    return rig;
}

// With an empty list this returns before drawing, and every path in the scene stays. Otherwise it
// draws 1 to MaxTargetPaths paths, or takes all of them if there are fewer. Each drawn path leaves
// _targetGenerators, so one entry cannot come up twice.
void PlayerSpot::SelectTargetGenerator() {
    if (_targetGenerators.empty()) return;
    Framework::IRandom& random = RandomLevelController::Seeded();
    const int count = random.Range(1, RandomLevelController::Instance()->MaxTargetPaths() + 1);
    while (static_cast<int>(_selectedGeneratorPaths.size()) < count && !_targetGenerators.empty()) {
        const auto at = _targetGenerators.begin() + random.Range(0, static_cast<int>(_targetGenerators.size()));
        _selectedGeneratorPaths.push_back(*at);
        _targetGenerators.erase(at);
    }
    // The search covers the whole scene, so paths that belong only to other player positions go
    // too. If 2 of this position's 5 paths were drawn, its other 3 are destroyed along with them.
    for (const auto& path : engine::FindComponents<TargetGenerator>()) {
        if (std::ranges::find(_selectedGeneratorPaths, path) == _selectedGeneratorPaths.end()) {
            engine::Destroy(&path->Object());
        }
    }
}

// The centre offset is added along the world axes, so turning the spot does not turn it. The
// random point's height is replaced by the centre's, which flattens the sphere to a level disc.
engine::Vector3 PlayerSpot::GetInnocentSpawnPosition() const {
    const engine::Vector3 centre = Object().Position() + _peopleSpawnCenter;
    const engine::Vector3 point = engine::Random::InsideUnitSphere() * _peopleSpawnRadius + centre;
    return {point.x, centre.y, point.z};
}

// Splits the direction into a horizontal and a vertical angle from the spot's forward axis and
// compares both with the camera's limits, scaled by the manager's threshold. The horizontal angle
// has no sign, so left and right share one limit: a maximum of 30 with a threshold of 0.8 accepts
// less than 24 degrees to either side. The vertical angle is made negative for downward
// directions, because up and down have separate limits.
bool PlayerSpot::VerifyView(engine::Vector3 direction) const {
    const auto manager = Object().Parent()->GetComponent<PlayerSpotManager>();
    const auto camera = RandomLevelController::Instance()->GetPlayer()->GetCameraMovement();
    const engine::SceneObject& spot = Object();
    const engine::Vector3 level = engine::ProjectOnPlane(direction, spot.Up());
    const engine::Vector3 upright = engine::ProjectOnPlane(direction, spot.Right());
    const float yaw = engine::Angle(spot.Forward(), level);
    const float pitch = engine::Angle(spot.Forward(), upright) * (upright.y < 0 ? -1.0f : 1.0f);
    const float threshold = manager->DirectionThreshold();
    return yaw < camera->MaxRotation().x * threshold && camera->MinRotation().y * threshold < pitch &&
           pitch < camera->MaxRotation().y * threshold;
}

void TargetSpot::Reflect(engine::Type<TargetSpot>& type) {
    type.Base<Spot>().Field("_inPlayerSight", &TargetSpot::_inPlayerSight);
}

// The people to draw from belong to the manager, so the spot must sit directly below one. The copy
// is made first because it takes its position and rotation from the spot's object, which is then
// destroyed.
engine::Ref<engine::SceneObject> TargetSpot::Place() {
    const auto manager = Object().Parent()->GetComponent<TargetSpotManager>();
    if (!manager) throw engine::ContentError(Object().Path() + " is not below a target manager");
    const engine::Ref<Person::Person> original = DrawFrom(manager->PersonList(), Object());
    const auto copy = engine::Instantiate(original, Object().Position(), Object().Rotation());
    engine::Destroy(&Object());
    return &copy->Object();
}

void PersonSpot::Reflect(engine::Type<PersonSpot>& type) {
    type.Base<Spot>()
        .Field("_inPlayerSight", &PersonSpot::_inPlayerSight)
        .Field("_gameobjectList", &PersonSpot::_gameobjectList);
}

// The manager has to set the object list before this call, or the draw throws.
engine::Ref<engine::SceneObject> PersonSpot::Place() {
    const engine::Ref<engine::SceneObject> original = DrawFrom(_gameobjectList, Object());
    const auto copy = engine::Instantiate(original, Object().Position(), Object().Rotation());
    // The used spot stays in the scene, but it is no longer placeable or active, so a later
    // GetSpotList passes over it.
    _inPlayerSight = false;
    Object().SetActive(false);
    return copy;
}

}  // namespace RandomMission
