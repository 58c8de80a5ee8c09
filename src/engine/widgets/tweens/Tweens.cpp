/*
 * Turns the factor from Tween into positions, alphas and colours, and sets them on the object, its
 * sheet or its element.
 */
#include "engine/widgets/tweens/Tweens.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/core/Sheet.h"

namespace engine {

REGISTER_TYPE(PositionTween);
REGISTER_TYPE(RotationTween);
REGISTER_TYPE(ScaleTween);
REGISTER_TYPE(AlphaTween);
REGISTER_TYPE(ColorTween);

void PositionTween::Reflect(Type<PositionTween>& type) {
    type.Base<TweenOf>().Field("relative", &PositionTween::_relative);
}

void PositionTween::Apply(float blend) {
    if (!_relative) return Object().SetLocalPosition(At(blend));
    // Adds only what is not yet applied, so movement from elsewhere is kept: with a shift of 3 and
    // a value of 5, the step is 2.
    const Vector3 step = At(blend) - _shift;
    _shift += step;
    Object().SetLocalPosition(Object().LocalPosition() + step);
    if (const auto element = GetComponent<Element>()) element->ShiftAnchors(step);
}

void PositionTween::OnCopied(const Authored& original) {
    // The copied position already contains the original's shift, which would otherwise be added
    // twice.
    _shift = static_cast<const PositionTween&>(original)._shift;
}

void AlphaTween::Apply(float blend) {
    // An overshooting ease can carry the value past 0 or 1.
    if (const auto sheet = GetComponent<Sheet>()) return sheet->SetAlpha(Clamp01(At(blend)));
    if (const auto element = GetComponent<Element>()) element->SetAlpha(Clamp01(At(blend)));
}

void ColorTween::Apply(float blend) {
    if (const auto element = GetComponent<Element>()) element->SetColor(At(blend));
}

}  // namespace engine
