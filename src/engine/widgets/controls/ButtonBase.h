#pragma once

#include "engine/scene/Binding.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/core/PointerHandler.h"

namespace engine {

/// What both families' buttons do. There are two switches: `SetInteractable` shows the disabled look, while the
/// component's own enabled flag silences the button and leaves its look alone.
class ButtonBase : public PointerHandler {
public:
    static void Reflect(Type<ButtonBase>& type);

    /// Raised after the authored bindings.
    Event<> Clicked;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The looks multiply the target's own colour, so white changes nothing.
    void SetHoverColor(Color color) { _hoverColor = color; }
    void SetPressedColor(Color color) { _pressedColor = color; }
    Color HoverColor() const { return _hoverColor; }
    Color PressedColor() const { return _pressedColor; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerHover(bool over) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const Authored& original) override;

private:
    Emphasis Look() const;
    void ShowLook();

    std::vector<Binding> _onClick;
    bool _interactable = true;
    Ref<Element> _target;
    Color _hoverColor{1.12f, 1.12f, 1.12f, 1};
    Color _pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color _disabledColor{0.55f, 0.55f, 0.55f, 1};
    float _pressedScale = 1;
    std::string _disabledSprite;

    /// Set while the disabled sprite stands in for it.
    std::optional<std::string> _normalSprite;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace engine
