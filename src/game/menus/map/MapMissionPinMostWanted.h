#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// The most-wanted board's pin: how many targets wait, and the investigation's countdown.
class MapMissionPinMostWanted : public engine::Component {
public:
    static void Reflect(engine::Type<MapMissionPinMostWanted>& type);

    bool ShowHint() const { return _hint && _hint->IsActiveSelf(); }
    void SetShowHint(bool shown);
    /// Hides the hint of every such pin.
    void CloseHint();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::TextFace> _timer;
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::TextFace> _badgeNumber;
    engine::Ref<engine::SceneObject> _hint;
};

}  // namespace Menu
