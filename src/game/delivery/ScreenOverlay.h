#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class TextureWidget;
}  // namespace engine

namespace Framework {

/// The veil that hides scene changes. Its fades run on real time, so also in a paused game.
class ScreenOverlay : public engine::Component {
public:
    static void Reflect(engine::Type<ScreenOverlay>& type);

    /// Blocks touches from now until a fade from black starts.
    engine::RoutineHandle FadeToBlack(float delay = 0);
    engine::RoutineHandle FadeFromBlack(float delay = 0);
    bool IsFading() const { return _isFading; }

    engine::Color GetColor() const;
    void SetColor(engine::Color color);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::RoutineHandle Fade(const engine::AnimationClip& clip, float delay, bool blockInput);
    engine::Routine PlayMonitor(std::string name, float delay);

    engine::Ref<engine::AnimationClip> _fadeFromBlackClip;
    engine::Ref<engine::AnimationClip> _fadeToBlackClip;
    engine::Ref<engine::SceneObject> _inputBlocker;
    engine::Ref<engine::TextureWidget> _bgTexture;
    bool _isFading = false;
};

}  // namespace Framework
