#pragma once

#include "engine/scene/Component.h"

class TimeLimitedEventInteractor;

namespace engine {
class TextFace;
class TextureFace;
}  // namespace engine

/// The time-limited event's pin: its title, picture and time left, and a hint until the player has seen the event.
class MapTimeLimitedEventPin : public engine::Component {
public:
    static void Reflect(engine::Type<MapTimeLimitedEventPin>& type);

    void UpdateUI();
    void UpdateHint();
    void OnEventChanged() { UpdateUI(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::TextFace> _labelTimeLeft;
    engine::Ref<engine::TextFace> _labelTitle;
    engine::Ref<engine::TextFace> _labelHint;
    engine::Ref<engine::TextureFace> _texturePin;
    engine::Ref<engine::SceneObject> _hint;
    engine::Ref<TimeLimitedEventInteractor> interactor;
};
