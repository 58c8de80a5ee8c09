#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine
class LevelData;
class SpecialLevelData;

/// The intro of a special operation: its picture, and a start button that comes up after a while. Until then the back
/// key does nothing here.
class SpecialMissionScene : public engine::Component {
public:
    static void Reflect(engine::Type<SpecialMissionScene>& type);

    static engine::Ref<SpecialMissionScene> Instance() { return _instance; }

    void ShowLevel(engine::Ref<LevelData> level);
    engine::Ref<SpecialLevelData> Mission() const { return mission; }
    void StartMission();
    /// Only once the start button is shown.
    void Dismiss();
    void Hide();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine ShowStartButtonLater();

    static inline engine::Ref<SpecialMissionScene> _instance;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::MeshRenderer> _levelPicture;
    engine::Ref<engine::SceneObject> _btnStart;
    float _delayShowStartBtn = 1.5f;
    engine::Ref<SpecialLevelData> mission;
};
