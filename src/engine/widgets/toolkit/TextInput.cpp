/*
 * Runs a text field: typed characters are worked into the stored value, which then goes to the
 * label and the listeners. Typing and callers both go through SetValue, so the limit and the
 * change reports hold for both. A frame's input is read only while the field has the focus.
 */
#include "engine/widgets/toolkit/TextInput.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiSystem.h"

namespace engine {

namespace {

constexpr float CaretBlinkSeconds = 1;

}  // namespace

REGISTER_TYPE(TextInput);

void TextInput::Reflect(Type<TextInput>& type) {
    type.Field("label", &TextInput::_label).Field("value", &TextInput::_value);
    type.Field("characterLimit", &TextInput::_characterLimit);
    type.Field("onChange", &TextInput::_onChange).Field("onSubmit", &TextInput::_onSubmit);
}

void TextInput::SetValue(const std::string& value) {
    // A limit of zero or less means no limit.
    const std::string kept = _characterLimit > 0 ? text::Substring(value, 0, _characterLimit) : value;
    const bool changed = std::exchange(_value, kept) != kept;
    ShowValue();
    if (!changed) return;
    CallAll(_onChange, _value);
    Changed();
}

void TextInput::SetFocus(bool focused) {
    if (_focused == focused) return;
    if (focused) {
        // The others let go first: each one's SetFocus(false) also tells the device that no text
        // is wanted, which would undo the request made below.
        for (const auto& other : FindComponents<TextInput>()) other->SetFocus(false);
    }
    _focused = focused;
    InputDevice::Current().SetWantsText(focused);
    if (_label) _label->ShowCaret(focused);
}

void TextInput::OnPointerDown(const Pointer& /*pointer*/) {
    SetFocus(true);
}

void TextInput::OnFrame() {
    if (!_focused) return;
    const InputFrame& input = InputDevice::Current().Frame();
    if (_label) _label->ShowCaret(std::fmod(Time::RealNow(), CaretBlinkSeconds) < CaretBlinkSeconds / 2);
    // Typing is taken before Return is looked at, so characters from the same frame are part of
    // what is submitted.
    if (!input.typed.empty()) TakeTyping(input.typed);
    if (!input.touches.empty() && SystemOf<UiSystem>().Router().LastPressed() != &Object()) SetFocus(false);
    if (input.keysDown.contains(Key::Return)) {
        // The focus goes before the callbacks run, so one that gives it back is not overruled.
        SetFocus(false);
        CallAll(_onSubmit, _value);
        Submitted();
    }
}

void TextInput::ShowValue() {
    if (_label) _label->SetText(_value);
}

void TextInput::TakeTyping(const std::string& typed) {
    std::u32string value = text::Decode(_value);
    for (const char32_t character : text::Decode(typed)) {
        // Works on whole code points, and drops control characters. Typing "a", backspace, "c"
        // after "x" gives "xc".
        if (character == U'\b' && !value.empty()) value.pop_back();
        if (character >= U' ') value += character;
    }
    SetValue(text::Encode(value));
}

}  // namespace engine
