/*
 * Keeps a value from 0 to 1 and shows it as a foreground fill and a thumb position. Drags and code
 * both go through SetValue, which stores the value, arranges and then reports, so handlers find
 * the picture up to date. Arrange reads only stored state and can run at any time.
 */
#include "engine/widgets/controls/RangeBase.h"

#include "engine/scene/Reflect.h"

namespace engine {

void RangeBase::Reflect(Type<RangeBase>& type) {
    type.Base<ValueControl>().Field("value", &RangeBase::_value).Field("foreground", &RangeBase::_foreground);
    type.Field("thumb", &RangeBase::_thumb).Field("vertical", &RangeBase::_vertical).Field("steps", &RangeBase::_steps);
    type.Method("SetValue", &RangeBase::SetValue);
}

void RangeBase::SetValue(float value) {
    value = value > 0 ? Clamp01(value) : 0;
    // With 5 steps, 0.6 becomes Round(2.4) / 4 = 0.5. Skipping 0 and 1 avoids a division by zero.
    if (_steps > 1) value = Round(value * (_steps - 1)) / (_steps - 1);
    if (std::exchange(_value, value) == value) return;
    Arrange();
    ReportChange(value);
}

void RangeBase::Arrange() {
    if (const auto sprite = _foreground.As<SpriteFace>()) {
        if (sprite->Fill() == SpriteFill::None)
            sprite->SetFill(_vertical ? SpriteFill::Vertical : SpriteFill::Horizontal);
        sprite->SetFillAmount(_value);
    }
    const Ref<Element> track = Track();
    if (!_thumb || !track) return;
    const Rect along = track->RectIn(_thumb->Parent());
    Vector3 position = _thumb->LocalPosition();
    // The flag serves as the axis index: false is x, true is y.
    position[_vertical] = Lerp(along.Min()[_vertical], along.Max()[_vertical], _value);
    // A parent scaled to nothing gives no usable place, so the thumb stays.
    if (std::isfinite(position[_vertical])) _thumb->SetLocalPosition(position);
}

void RangeBase::OnPointerDrag(const Pointer& pointer) {
    const Ref<Element> track = Track();
    if (!TakesTouches() || !track) return;
    const Rect along = track->LocalRect();
    const Vector2 point = PointIn(track->Object(), pointer.position);
    SetValue(InverseLerp(along.Min()[_vertical], along.Max()[_vertical], point[_vertical]));
}

}  // namespace engine
