/*
 * Resolves the authored key name once, on reading or copying, and turns wheel notches into slider
 * steps.
 */
#include "engine/widgets/controls/KeyControl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/RangeBase.h"

namespace engine {

REGISTER_TYPE(KeyControl);

void KeyControl::Reflect(Type<KeyControl>& type) {
    type.Field("key", &KeyControl::_keyName)
        .Field("wheelStep", &KeyControl::_wheelStep)
        .Field("implied", &KeyControl::_implied);
}

void KeyControl::TurnWheel(float notches) {
    const auto slider = GetComponent<RangeBase>();
    // With a step of 0.1, two notches move 0.5 to 0.7; the default step of 0 moves nothing.
    if (slider && slider->IsEnabled()) slider->SetValue(slider->Value() + notches * _wheelStep);
}

void KeyControl::OnRead() {
    const std::optional<Key> key = ParseKey(_keyName);
    // An unknown name stops here, so _key never holds a guess.
    if (!key) throw ContentError(fmt::format("there is no key \"{}\"", _keyName));
    _key = *key;
}

}  // namespace engine
