#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/widgets/tweens/Ease.h"

/// The base of the canvas panels' tweeners. They stay enabled when they have finished.
class Vesker : public engine::Component {
public:
    static void Reflect(engine::Type<Vesker>& type);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    virtual void Play([[maybe_unused]] bool beTo) {}

protected:
    engine::Vector3 toOffest{0};
    float delay = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    std::vector<engine::Binding> finishEvent;
};

/// Slides its object in to where it stood when it woke, from `toOffest` before that, and out again.
class VeskPostion : public Vesker {
public:
    void Play(bool beTo) override;

protected:
    void OnWake() override { initValue = Object().LocalPosition(); }

private:
    engine::Vector3 initValue{0};
};
