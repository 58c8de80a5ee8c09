#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/app/utils/RandomUtils.h"
#include "game/level/events/EventManager.h"

/// Puts up the shooting range's pop-up targets, wave after wave, in lanes that run forward from where the camera
/// stands on the range's first frame. A wave follows as soon as every target of the last one has gone down.
class RangeControl : public engine::Component {
public:
    /// A row of targets at a distance ahead, across its width.
    struct Lane {
        static void Reflect(engine::Type<Lane>& type);

        engine::Vector3 Center() const { return {0, Height, Distance}; }
        engine::Vector3 Min() const { return Center() + engine::Right * (-Amplitude / 2); }
        engine::Vector3 Max() const { return Center() + engine::Right * (Amplitude / 2); }

        float Amplitude = 10;
        float Distance = 50;
        float Height = 0;
    };

    static void Reflect(engine::Type<RangeControl>& type);

    /// Also when the wave has no target.
    bool IsWaveCleared() const;
    void NewWave();
    void HandleNotifEvent(const EventManager::Event& event);

    bool Running() const { return _running; }
    const std::vector<engine::Ref<engine::SceneObject>>& CurrentWave() const { return _currentWave; }
    engine::Vector3 StartPosition() const { return startPos; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Targets of a lane beyond the third stand at the third's depth.
    static constexpr int kDeepestRow = 3;

    void PlaceTarget();

    std::vector<Lane> _lanes;
    Utils::Range _waveSize{3, 6};
    float _targetSpacing = 2;
    engine::Ref<engine::SceneObject> _targetPrefab;
    float _movingChance = 0.3f;
    Utils::Range _movingTargetSpeed{1, 3};
    Utils::Range _height;

    std::vector<engine::Ref<engine::SceneObject>> _currentWave;
    bool _running = false;
    std::vector<int> _laneCount;
    engine::Vector3 startPos;
};
