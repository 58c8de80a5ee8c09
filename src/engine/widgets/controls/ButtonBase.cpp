/*
 * Turns pointer events into a look and a click. Each event updates a flag, and ShowLook then
 * derives the tint, scale and sprite from all flags together. The click runs the authored bindings
 * before the Clicked event.
 */
#include "engine/widgets/controls/ButtonBase.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/SpriteFace.h"

namespace engine {

void ButtonBase::Reflect(Type<ButtonBase>& type) {
    type.Field("onClick", &ButtonBase::_onClick).Field("interactable", &ButtonBase::_interactable);
    type.Field("target", &ButtonBase::_target).Field("hoverColor", &ButtonBase::_hoverColor);
    type.Field("pressedColor", &ButtonBase::_pressedColor).Field("disabledColor", &ButtonBase::_disabledColor);
    type.Field("pressedScale", &ButtonBase::_pressedScale).Field("disabledSprite", &ButtonBase::_disabledSprite);
    type.Method("SetInteractable", &ButtonBase::SetInteractable);
}

void ButtonBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowLook();
}

void ButtonBase::OnPointerDown(const Pointer& /*pointer*/) {
    _pressed = true;
    ShowLook();
}

void ButtonBase::OnPointerUp(const Pointer& /*pointer*/) {
    _pressed = false;
    ShowLook();
}

void ButtonBase::OnPointerClick(const Pointer& /*pointer*/) {
    // Only the click is refused here; presses and hovers are still tracked while the button is not
    // interactable.
    if (!_interactable) return;
    CallAll(_onClick);
    Clicked();
}

void ButtonBase::OnPointerHover(bool over) {
    _hovered = over;
    ShowLook();
}

void ButtonBase::OnEnable() {
    ShowLook();
}

void ButtonBase::OnDisable() {
    // A button disabled under a finger would otherwise still look pressed when enabled again.
    _pressed = _hovered = false;
    ShowLook();
}

void ButtonBase::OnCopied(const Authored& original) {
    // Without this, a copy of a button showing its disabled sprite would save that sprite as the
    // normal one.
    _normalSprite = static_cast<const ButtonBase&>(original)._normalSprite;
}

Emphasis ButtonBase::Look() const {
    // The order is the priority: disabled beats pressed, and pressed beats hovered.
    if (!_interactable) return {_disabledColor};
    if (_pressed) return {_pressedColor, _pressedScale};
    return {_hovered ? _hoverColor : Color::White()};
}

void ButtonBase::ShowLook() {
    const Ref<Element> target = _target ? _target : GetComponent<Element>();
    if (!target) return;
    target->SetEmphasis(Look());

    const auto sprite = target.As<SpriteFace>();
    // Goes on only when a swap is due: interactable with a saved sprite, or not interactable with
    // none. Repeated calls therefore never save the disabled sprite over the normal one.
    if (!sprite || _disabledSprite.empty() || _interactable != _normalSprite.has_value()) return;
    if (_interactable) {
        // The exchange empties the saved name, which marks the normal sprite as restored.
        sprite->SetSpriteName(*std::exchange(_normalSprite, std::nullopt));
    } else {
        _normalSprite = sprite->SpriteName();
        sprite->SetSpriteName(_disabledSprite);
    }
}

}  // namespace engine
