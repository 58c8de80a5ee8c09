/*
 * Chooses spots at random and fills them. A pass gathers the spots that are usable now, draws some
 * of them from the mission's seeded source, remembers them as chosen and places something on each;
 * the subclasses differ mainly in what they hand to the spot. Placing the player also marks the
 * bystander spots visible from there, and an unmarked spot is not placeable, so the player's
 * manager has to run before the managers that rely on those marks.
 */
#include "game/events/random/SpotManager.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "game/events/random/RandomAttachment.h"
#include "game/events/random/RandomLevelController.h"
#include "game/events/random/Spot.h"
#include "game/level/events/Hitable.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

namespace RandomMission {

REGISTER_TYPE(SpotManager);
REGISTER_TYPE(PlayerSpotManager);
REGISTER_TYPE(TargetSpotManager);
REGISTER_TYPE(PersonSpotManager);
REGISTER_TYPE(GenericSpotManager);
REGISTER_TYPE(HitableSpotManager);

namespace {

// Turns a typed list into the scene objects that PersonSpot accepts. The order is kept, so a
// seeded index picks the same entry as in the original list.
template <class T>
std::vector<engine::Ref<engine::SceneObject>> ObjectsOf(const std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    objects.reserve(list.size());
    for (const auto& original : list) objects.push_back(&original->Object());
    return objects;
}

void ApplyAttachment(const engine::Ref<engine::SceneObject>& placed) {
    const auto controller = RandomLevelController::Instance();
    const auto attachment = controller ? controller->GetComponent<RandomAttachment>() : nullptr;
    const auto person = placed ? placed->GetComponent<Person::Person>() : nullptr;
    // This check comes before the one for the attachment component, so a prop is a content error
    // even where there is no RandomAttachment to apply.
    if (!person) throw engine::ContentError(placed->Path() + " wears an accessory, but is nobody");
    if (attachment) attachment->ApplyAttachment(*person);
}

}  // namespace

void SpotManager::Reflect(engine::Type<SpotManager>& type) {
    type.Field("_chooseCounts", &SpotManager::_chooseCounts)
        .Field("_autoPlaceSpots", &SpotManager::_autoPlaceSpots)
        .Field("_autoUpdateSpotList", &SpotManager::_autoUpdateSpotList)
        .Field("_spots", &SpotManager::_spots)
        .Field("_childCount", &SpotManager::_childCount);
}

// The call is virtual, so a subclass's own placing runs here. It draws from the seeded source,
// which must already exist when an automatically placing manager wakes.
void SpotManager::OnWake() {
    if (_autoPlaceSpots) PlaceSpots();
}

void SpotManager::PlaceSpots() {
    PlaceChosen([](Spot& spot) { return spot.Place(); });
}

// The choice is stored before the first placement, and what `place` returns is not used here.
// Subclasses pass their own step, so gathering and drawing stay the same for all of them.
template <class Place>
void SpotManager::PlaceChosen(Place place) {
    GetSpotList();
    _chosenSpots = Randomize();
    for (const auto& spot : _chosenSpots) place(*spot);
}

void SpotManager::GetSpotList() {
    for (const auto& spot : _spots) {
        if (spot && spot->Object().IsActiveInHierarchy() && spot->IsPlaceAble()) _onSightSpots.push_back(spot);
    }
}

// The count is itself drawn from a list, so repeating an entry makes it likelier: in {1, 1, 2},
// two of the three indexes give 1. That draw is spent even when there are no candidates. A count
// of 0 chooses nothing, and a count of 3 with two candidates returns both.
std::vector<engine::Ref<Spot>> SpotManager::Randomize() {
    if (_chooseCounts.empty()) throw engine::ContentError(Object().Path() + " chooses no number of spots");
    Framework::IRandom& random = RandomLevelController::Seeded();
    const int count = _chooseCounts.at(random.Range(0, static_cast<int>(_chooseCounts.size())));
    std::vector<engine::Ref<Spot>> chosen;
    while (count > 0 && !_onSightSpots.empty()) {
        const auto at = _onSightSpots.begin() + random.Range(0, static_cast<int>(_onSightSpots.size()));
        chosen.push_back(*at);
        // Removing the drawn candidate keeps the same entry from being drawn again in this loop.
        _onSightSpots.erase(at);
        if (static_cast<int>(chosen.size()) == count) break;
    }
    return chosen;
}

// Covers every listed spot, chosen or not.
void SpotManager::DestroySpots() {
    for (const auto& spot : _spots) {
        if (spot) engine::Destroy(&spot->Object());
    }
}

void PlayerSpotManager::Reflect(engine::Type<PlayerSpotManager>& type) {
    type.Base<SpotManager>()
        .Field("_computeTargetViewMask", &PlayerSpotManager::_computeTargetViewMask)
        .Field("_directionThreshold", &PlayerSpotManager::_directionThreshold)
        .Field("_headHeight", &PlayerSpotManager::_headHeight)
        .Field("_minDistance", &PlayerSpotManager::_minDistance)
        .Field("_maxDistance", &PlayerSpotManager::_maxDistance);
}

void PlayerSpotManager::PlaceSpots() {
    SpotManager::PlaceSpots();
    if (_chosenSpots.empty()) return;
    // Only the position drawn first marks its visible people, even if several were chosen.
    for (const auto& seen : _chosenSpots.front().As<PlayerSpot>()->VisiblePersons()) {
        if (seen) seen->SetInPlayerSight(true);
    }
}

// Needs the player to be placed already, since the heading is read from the rig. Each chosen
// position draws its own number, and a number below 1 adds nobody there.
void PlayerSpotManager::PlaceInnocents(Utils::RangeInt quantity, engine::Ref<engine::SceneObject> original) {
    for (const auto& chosen : _chosenSpots) {
        const auto spot = chosen.As<PlayerSpot>();
        const int count = engine::Random::Range(quantity.Min, quantity.Max);
        if (!spot || count < 1) continue;
        // Half a turn from the player's heading, so the bystanders face the opposite way: a
        // heading of 30 gives 210.
        const float yaw = RandomLevelController::Instance()->GetPlayer()->Object().EulerAngles().y + 180;
        for (int i = 0; i < count; ++i) {
            engine::Instantiate(original, spot->GetInnocentSpawnPosition(), engine::FromEuler(0, yaw, 0));
        }
    }
}

// Placing is not overridden for targets, because TargetSpot::Place fetches this list from its
// manager itself.
void TargetSpotManager::Reflect(engine::Type<TargetSpotManager>& type) {
    type.Base<SpotManager>().Field("_personList", &TargetSpotManager::_personList);
}

void PersonSpotManager::Reflect(engine::Type<PersonSpotManager>& type) {
    type.Base<SpotManager>()
        .Field("_personList", &PersonSpotManager::_personList)
        .Field("_applyRandomAttach", &PersonSpotManager::_applyRandomAttach);
}

namespace {

PersonSpot& AsPersonSpot(Spot& spot) {
    auto* person = dynamic_cast<PersonSpot*>(&spot);
    if (!person) throw engine::ContentError(spot.Object().Path() + " is not a bystander's spot");
    return *person;
}

}  // namespace

void PersonSpotManager::PlaceSpots() {
    // The list must be set before Place, which draws from it. This replaces any list the spot
    // already had.
    PlaceChosen([this](Spot& chosen) {
        PersonSpot& spot = AsPersonSpot(chosen);
        spot.SetGameobjectList(ObjectsOf(_personList));
        const auto placed = spot.Place();
        if (_applyRandomAttach) ApplyAttachment(placed);
        return placed;
    });
}

void GenericSpotManager::Reflect(engine::Type<GenericSpotManager>& type) {
    type.Base<SpotManager>()
        .Field("_gameobjectList", &GenericSpotManager::_gameobjectList)
        .Field("_applyRandomAttach", &GenericSpotManager::_applyRandomAttach);
}

// The entries are plain scene objects, so they may be props; with _applyRandomAttach set, each one
// placed has to carry a Person.
void GenericSpotManager::PlaceSpots() {
    PlaceChosen([this](Spot& chosen) {
        PersonSpot& spot = AsPersonSpot(chosen);
        spot.SetGameobjectList(_gameobjectList);
        const auto placed = spot.Place();
        if (_applyRandomAttach) ApplyAttachment(placed);
        return placed;
    });
}

void HitableSpotManager::Reflect(engine::Type<HitableSpotManager>& type) {
    type.Base<SpotManager>().Field("_hitableList", &HitableSpotManager::_hitableList);
}

void HitableSpotManager::PlaceSpots() {
    PlaceChosen([this](Spot& chosen) {
        PersonSpot& spot = AsPersonSpot(chosen);
        spot.SetGameobjectList(ObjectsOf(_hitableList));
        return spot.Place();
    });
}

}  // namespace RandomMission
