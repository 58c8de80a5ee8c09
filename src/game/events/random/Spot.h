#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TargetGenerator;

namespace RandomMission {

/// A place where a generated mission may put the player, a person or a prop. Its manager is its parent.
class Spot : public engine::Component {
public:
    static void Reflect(engine::Type<Spot>& type);

    engine::Ref<engine::SceneObject> Head() const { return _head; }
    /// Puts its thing here, and returns it.
    virtual engine::Ref<engine::SceneObject> Place() = 0;
    virtual bool IsPlaceAble() const = 0;

private:
    engine::Ref<engine::SceneObject> _head;
};

class PersonSpot;

/// A position for the player, with what can be seen and shot from there.
class PlayerSpot : public Spot {
public:
    static void Reflect(engine::Type<PlayerSpot>& type);

    const std::vector<engine::Ref<PersonSpot>>& VisiblePersons() const { return _visiblePersons; }
    const std::vector<engine::Ref<TargetGenerator>>& SelectedGeneratorPaths() const { return _selectedGeneratorPaths; }

    engine::Ref<engine::SceneObject> Place() override;
    bool IsPlaceAble() const override { return true; }
    /// Keeps a seeded subset of this position's target paths, and destroys every other path of the scene.
    void SelectTargetGenerator();
    /// On the ground around the crowd's centre, from the unseeded source.
    engine::Vector3 GetInnocentSpawnPosition() const;
    bool VerifyView(engine::Vector3 direction) const;

private:
    float _lookVerticalAngle = 0;
    std::vector<engine::Ref<PersonSpot>> _visiblePersons;
    std::vector<engine::Ref<TargetGenerator>> _targetGenerators;
    engine::Vector3 _peopleSpawnCenter{0};
    float _peopleSpawnRadius = 0;
    std::vector<engine::Ref<TargetGenerator>> _selectedGeneratorPaths;
    engine::Ref<engine::SceneObject> _creatPoint;
};

/// A target's place, used only while the player can see it.
class TargetSpot : public Spot {
public:
    static void Reflect(engine::Type<TargetSpot>& type);

    bool InPlayerSight() const { return _inPlayerSight; }
    void SetInPlayerSight(bool seen) { _inPlayerSight = seen; }

    engine::Ref<engine::SceneObject> Place() override;
    bool IsPlaceAble() const override { return _inPlayerSight; }

private:
    bool _inPlayerSight = false;
};

/// A bystander's or a prop's place, used only while the player can see it.
class PersonSpot : public Spot {
public:
    static void Reflect(engine::Type<PersonSpot>& type);

    bool InPlayerSight() const { return _inPlayerSight; }
    void SetInPlayerSight(bool seen) { _inPlayerSight = seen; }
    void SetGameobjectList(std::vector<engine::Ref<engine::SceneObject>> list) { _gameobjectList = std::move(list); }

    engine::Ref<engine::SceneObject> Place() override;
    bool IsPlaceAble() const override { return _inPlayerSight; }

private:
    bool _inPlayerSight = false;
    std::vector<engine::Ref<engine::SceneObject>> _gameobjectList;
};

}  // namespace RandomMission
