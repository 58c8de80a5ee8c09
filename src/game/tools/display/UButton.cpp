/*
 * Adds scale motions, a minimum gap between clicks and a page log to the canvas button. An endless
 * pulse runs while the button is enabled; a press replaces it with a press motion, and the release
 * leads back to the resting scale and then to the pulse. All motions work on the same object's
 * scale, so the running one is killed before another takes over.
 */
#include "game/tools/display/UButton.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Motion.h"
#include "game/sdk/USDKUtils.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(UButton);

void UButton::Reflect(engine::Type<UButton>& type) {
    type.Base<engine::CanvasButton>()
        .Field("needSound", &UButton::needSound)
        .Field("needChangeScaleOnClick", &UButton::needChangeScaleOnClick)
        .Field("scaleMultipleOnClick", &UButton::scaleMultipleOnClick)
        .Field("scaleTimeOnClick", &UButton::scaleTimeOnClick)
        .Field("animationCurveOnClick", &UButton::animationCurveOnClick)
        .Field("needChangeScale", &UButton::needChangeScale)
        .Field("scaleMultiple", &UButton::scaleMultiple)
        .Field("scaleTime", &UButton::scaleTime)
        .Field("animationCurve", &UButton::animationCurve)
        .Field("canDoubleClick", &UButton::canDoubleClick)
        .Field("needSendPageLog", &UButton::needSendPageLog)
        .Field("isPage", &UButton::isPage)
        .Field("pagePage", &UButton::pagePage)
        .Field("toName", &UButton::toName)
        .Field("mark", &UButton::mark)
        .Field("logEnd", &UButton::logEnd);
}

void UButton::OnWake() {
    // Every motion is computed from this scale, so it is read before any of them can change it.
    startScale = Object().LocalScale();
}

void UButton::OnEnable() {
    CanvasButton::OnEnable();
    StartPulse();
}

void UButton::OnDisable() {
    CanvasButton::OnDisable();
    ResetScale();
}

void UButton::StartPulse() {
    if (!needChangeScale) return;
    engine::Motion::Scale(Object(), startScale * scaleMultiple, scaleTime)
        .WithCurve(animationCurve)
        .Repeat(engine::Motion::Forever);
}

void UButton::ResetScale() {
    // The kill comes first, or a running motion could overwrite the scale set next.
    engine::Motion::Kill(Object());
    Object().SetLocalScale(startScale);
}

void UButton::OnPointerDown(const engine::Pointer& pointer) {
    if (needChangeScaleOnClick) {
        ResetScale();
        engine::Motion::Scale(Object(), startScale * scaleMultipleOnClick, scaleTimeOnClick)
            .WithCurve(animationCurveOnClick);
    }
    CanvasButton::OnPointerDown(pointer);
}

void UButton::OnPointerUp(const engine::Pointer& pointer) {
    // A release may come after the button was disabled, and a motion started then would undo the
    // reset made in OnDisable.
    if (needChangeScaleOnClick && IsActiveAndEnabled()) {
        engine::Motion::Kill(Object());
        // The pulse waits for the way back to end, so that the two do not compete. StartPulse
        // returns at once when needChangeScale is off.
        engine::Motion::Scale(Object(), startScale, scaleTimeOnClick)
            .WithCurve(animationCurveOnClick)
            .OnComplete({this, &UButton::StartPulse});
    }
    CanvasButton::OnPointerUp(pointer);
}

void UButton::OnPointerClick(const engine::Pointer& pointer) {
    // The gap applies only when canDoubleClick is set. A dropped click leaves lastTime alone, so
    // the gap runs from the last accepted click and steady tapping still gets through.
    if (canDoubleClick && engine::Time::RealNow() - lastTime < MIN_TIME_BETWEEN_CLICK) return;
    current = this;
    lastTime = engine::Time::RealNow();
    if (needSendPageLog) SendPageLog();
    CanvasButton::OnPointerClick(pointer);
}

void UButton::SendPageLog() const {
    // A missing page or target name costs only the log entry, and the click itself still goes on
    // to the base class.
    if (pagePage.empty())
        return TarrowLog::Error(Object().Name() + " 需要发送界面跳转日志，但是没有设置界面名称,发送失败！");
    if (toName.empty())
        return TarrowLog::Error(Object().Name() + " 需要发送界面跳转日志，但是没有按钮/跳往的界面名称,发送失败！");
    USDKUtils::ULogSender::SendPageLog(isPage, pagePage, toName, mark);
}
