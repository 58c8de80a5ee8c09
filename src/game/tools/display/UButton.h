#pragma once

#include "engine/core/Curve.h"
#include "engine/widgets/canvas/CanvasButton.h"

/// A canvas button that can swell when pressed, pulse while shown, ignore a hasty second click and log a page jump.
class UButton : public engine::CanvasButton {
public:
    static constexpr float MIN_TIME_BETWEEN_CLICK = 0.3f;

    /// The last accepted click of any button, and its real time.
    static inline engine::Ref<UButton> current;
    static inline double lastTime = 0;

    static void Reflect(engine::Type<UButton>& type);

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerClick(const engine::Pointer& pointer) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPulse();
    void ResetScale();
    void SendPageLog() const;

    /// Authored, and read by nothing.
    bool needSound = false;
    bool needChangeScaleOnClick = false;
    float scaleMultipleOnClick = 1.2f;
    float scaleTimeOnClick = 0.3f;
    engine::Curve animationCurveOnClick = engine::Curve::Linear(0, 0, 1, 1);
    bool needChangeScale = false;
    float scaleMultiple = 1.2f;
    float scaleTime = 1.0f;
    engine::Curve animationCurve;
    /// When set, a click that follows another too closely is ignored.
    bool canDoubleClick = false;
    bool needSendPageLog = false;
    bool isPage = false;
    std::string pagePage;
    std::string toName;
    std::string mark;
    /// Authored, and read by nothing.
    std::string logEnd;
    engine::Vector3 startScale{1};
};
