#pragma once

#include "game/level/movers/Movement.h"
#include "game/level/movers/NodeChain.h"
#include "game/level/movers/PathNode.h"

namespace Mission {

/// Pulls a body along a smooth curve through its nodes, turning as they are turned.
class FlyPath : public Person::Movement, public NodeChain<FlyPath, PathNode> {
public:
    static void Reflect(engine::Type<FlyPath>& type);

    /// A path that is still at its beginning jumps to its first node; any other goes on where it stopped.
    void Enable() override;
    void Disable() override;
    void HandleNotifEvent(const EventManager::Event& event) override;

    float MoveSpeed() const { return _moveSpeed; }
    void SetSpeed(float speed) { _moveSpeed = speed; }
    void OnKill() { _moveSpeed = _killedMoveSpeed; }
    /// These set the run up from one end; nothing moves until the path is enabled.
    void PlayForward(bool resetPosition);
    void PlayReverse(bool resetPosition);

    void GeneratePath();
    const std::vector<engine::Vector3>& Points() const { return points; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    friend NodeChain;

    int SamplesPerSegment() const { return _count + 1; }
    int LastSample() const { return static_cast<int>(points.size()) - 1; }
    float SpanLength() const;
    engine::Vector3 AlongSpan(const std::vector<engine::Vector3>& samples) const;
    bool IsFreeToMove() const { return _running && _waitingTime <= 0 && !_stopNode; }

    void PlaceInSegment(PathNode& node, size_t segment);
    void PlaceAtSample(engine::SceneObject& object, int sample) const;
    void Play(int direction, bool resetPosition);
    void Advance();
    void EnterNextSpan(float overshoot);
    void Steer();

    float _moveSpeed = 2;
    float _killedMoveSpeed = 2;
    float _moveAcceleration = 5;
    float _lookAcceleration = 3;
    bool _startAtPosition = true;
    bool _startReCalulatePath = false;
    /// Samples between two nodes.
    int _count = 7;

    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> forwards;
    std::vector<engine::Vector3> ups;
    std::vector<float> speeds;
    /// The span runs from this sample to the next in `_direction`.
    int currentPoint = 0;
    int _direction = 1;
    float interPoint = 0;
    bool _enabled = false;
    bool _running = false;
    /// Where the body is pulled to, and how it is turned.
    engine::Vector3 _targetPosition;
    engine::Quaternion _targetRotation;
    float _waitingTime = 0;
    engine::Ref<PathNode> _stopNode;
};

}  // namespace Mission
