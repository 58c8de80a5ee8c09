#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/app/utils/RandomUtils.h"

namespace Person {
class Person;
}
class Hitable;

namespace RandomMission {

class Spot;

/// Chooses some of its child spots from the mission's seed and puts something on each.
class SpotManager : public engine::Component {
public:
    static void Reflect(engine::Type<SpotManager>& type);

    const std::vector<engine::Ref<Spot>>& Spots() const { return _spots; }
    const std::vector<engine::Ref<Spot>>& ChosenSpots() const { return _chosenSpots; }

    virtual void PlaceSpots();
    /// Adds the spots that can take something now to the candidates.
    virtual void GetSpotList();
    /// Takes a drawn number of candidates, in the order drawn.
    virtual std::vector<engine::Ref<Spot>> Randomize();
    void DestroySpots();

protected:
    void OnWake() override;
    /// Chooses, then places each chosen spot through `place`.
    template <class Place>
    void PlaceChosen(Place place);

    std::vector<engine::Ref<Spot>> _chosenSpots;

private:
    std::vector<int> _chooseCounts{1};
    bool _autoPlaceSpots = true;
    bool _autoUpdateSpotList = false;
    std::vector<engine::Ref<Spot>> _spots;
    std::vector<engine::Ref<Spot>> _onSightSpots;
    /// For rebuilding the list while a scene is edited; the game does not.
    int _childCount = 0;
};

/// The player's possible positions.
class PlayerSpotManager : public SpotManager {
public:
    static void Reflect(engine::Type<PlayerSpotManager>& type);

    uint32_t ComputeTargetViewMask() const { return _computeTargetViewMask; }
    float DirectionThreshold() const { return _directionThreshold; }
    float HeadHeight() const { return _headHeight; }
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }

    void PlaceSpots() override;
    /// Bystanders around every chosen position; their number comes from the unseeded source.
    void PlaceInnocents(Utils::RangeInt quantity, engine::Ref<engine::SceneObject> original);

private:
    uint32_t _computeTargetViewMask = 0;
    float _directionThreshold = 1;
    float _headHeight = 0;
    float _minDistance = 0;
    float _maxDistance = 0;
};

class TargetSpotManager : public SpotManager {
public:
    static void Reflect(engine::Type<TargetSpotManager>& type);

    const std::vector<engine::Ref<Person::Person>>& PersonList() const { return _personList; }

private:
    std::vector<engine::Ref<Person::Person>> _personList;
};

class PersonSpotManager : public SpotManager {
public:
    static void Reflect(engine::Type<PersonSpotManager>& type);

    const std::vector<engine::Ref<Person::Person>>& PersonList() const { return _personList; }
    void PlaceSpots() override;

private:
    std::vector<engine::Ref<Person::Person>> _personList;
    bool _applyRandomAttach = false;
};

class GenericSpotManager : public SpotManager {
public:
    static void Reflect(engine::Type<GenericSpotManager>& type);

    const std::vector<engine::Ref<engine::SceneObject>>& GameobjectList() const { return _gameobjectList; }
    void PlaceSpots() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _gameobjectList;
    bool _applyRandomAttach = false;
};

class HitableSpotManager : public SpotManager {
public:
    static void Reflect(engine::Type<HitableSpotManager>& type);

    const std::vector<engine::Ref<Hitable>>& HitableList() const { return _hitableList; }
    void PlaceSpots() override;

private:
    std::vector<engine::Ref<Hitable>> _hitableList;
};

}  // namespace RandomMission
