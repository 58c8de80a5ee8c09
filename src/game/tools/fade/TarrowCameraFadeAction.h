#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {
class Texture;
}

/// To covered, to clear, or the one and then the other.
enum class TarrowCameraFadeType { In = 1, Out = 2, InOut = 3 };

/// The timing of a camera fade; a derived class turns its progress into a look.
class TarrowCameraFadeAction {
public:
    virtual ~TarrowCameraFadeAction() = default;

    void Fade(TarrowCameraFadeType fadeTypeVal, float durationVal, engine::Callback<> onDone);
    void Update(float deltaTime);

    bool enabled = false;
    float alpha = 0;
    engine::Ref<engine::Texture> texture;

protected:
    virtual void OnFade() {}
    /// 0 is clear and 1 is covered.
    virtual void OnUpdate(float /*value*/) {}

private:
    void OnUpdateProgress();

    float duration = 1;
    TarrowCameraFadeType fadeType = TarrowCameraFadeType::InOut;
    engine::Callback<> callback;
    float progress = 0;
    float timeCurr = 0;
};

class TarrowCameraFadeAlpha : public TarrowCameraFadeAction {
public:
    float from = 0;
    float to = 1;

protected:
    void OnFade() override;
    void OnUpdate(float value) override { alpha = engine::Lerp(from, to, value); }
};
