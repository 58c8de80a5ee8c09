#pragma once

#include "engine/scene/Component.h"

/// A background car on a smooth curve through waypoint objects. It moves by one physics step in each frame, also while
/// the game is paused.
class NPCarFollowPath : public engine::Component {
public:
    NESTED_ENUM(PlayMode, Once, Loop);
    static void Reflect(engine::Type<NPCarFollowPath>& type);

    /// Samples the curve and puts the car on the nearest sample.
    void GeneratePath();
    int FindNearestPoint() const;
    /// Moves on to the next sample once this one is reached, and past the last one loops or stops.
    void CheckEnding();

    /// For a path editor: samples the curve and gives the waypoints' positions; then takes the edited ones back.
    std::vector<engine::Vector3> CalPath();
    void SavePath(const std::vector<engine::Vector3>& positions);

protected:
    void OnEnable() override { GeneratePath(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> points;
    float _moveSpeed = 5;
    std::vector<engine::Ref<engine::SceneObject>> _models;
    bool _running = true;
    /// Authored, but the car keeps one speed.
    float _acceleration = 2;
    float _rotationSpeed = 5;
    PlayMode _playMode = PlayMode::Once;
    bool _forward = true;
    /// For editing tools: draw the sampled curve.
    bool IsGizmos = false;
    engine::Ref<engine::SceneObject> _modelInstance;

    std::vector<engine::Vector3> splinePoints;
    /// Where the car was put when the path was built; nothing reads them.
    engine::Vector3 _startPosition;
    int _startPoint = 0;
    float _currentSpeed = 0;
    int _currentPoint = 0;
    engine::Vector3 _targetPosition;
    engine::Vector3 _lookDirection;
};
