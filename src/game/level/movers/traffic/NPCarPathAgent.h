#pragma once

#include "game/level/events/rules/TriggerForward.h"
#include "game/level/movers/traffic/NPCarPath.h"

/// A background car. It drives from node to node, slows behind whatever is in its forward trigger, and at a dead end
/// comes back at an entry node.
class NPCarPathAgent : public engine::Component, public TriggerForward::ITriggerForward {
public:
    static void Reflect(engine::Type<NPCarPathAgent>& type);

    engine::Ref<NPCarPath> Path() const { return _path; }
    /// Also picks its speed and model, and puts it on a free node. A car that finds none removes itself.
    void SetPath(NPCarPath* path);

    void OnForwardTriggerEnter(TriggerForward::Toucher) override {}
    void OnForwardTriggerStay(TriggerForward::Toucher other) override;
    void OnForwardTriggerExit(TriggerForward::Toucher) override;

    void Init();
    /// At a dead end: back to a random entry node, hidden until that node is free.
    void TryTeleport();
    void Teleport();
    engine::Routine SpawnWait();

protected:
    void OnFrame() override;

private:
    engine::Ref<NPCarPathNode> PickFreeNode();
    void GiveUp();
    void PlaceAtNode();
    void Drive(engine::Vector3 direction);

    Utils::Range _moveSpeed;
    /// For each unit of speed.
    float _rotationSpeed = 0;
    float _acceleration = 0;
    float _modelOffset = 0;
    std::vector<engine::Ref<engine::SceneObject>> _models;
    bool debug = false;

    engine::Ref<NPCarPath> _path;
    engine::Ref<NPCarPathNode> _currentNode;
    float _selectedSpeed = 0;
    float _targetSpeed = 0;
    float _accelerationMultiplier = 1;
    engine::Ref<engine::SceneObject> _modelInstance;
    /// Gave up for good: it found no free node or no model it may use.
    bool isBreak = false;
};
