/*
 * Splits a number into decimal digits, one for each label.
 */
#include "game/ui/small/SplitDigitUILabel.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SplitDigitUILabel);

void SplitDigitUILabel::Reflect(engine::Type<SplitDigitUILabel>& type) {
    type.Field("_digits", &SplitDigitUILabel::_digits);
    type.Method("SetValue", &SplitDigitUILabel::SetValue);
}

void SplitDigitUILabel::SetValue(int value) {
    _value = value;
    // A negative value shows as zeros, while Value() still returns it.
    int rest = std::max(value, 0);
    const bool fits = std::to_string(rest).size() <= _digits.size();
    // With three labels, 42 sets 2, 4 and 0 in that order, and 1234 shows as 999.
    for (int index = 0; index < std::ssize(_digits); ++index, rest /= 10) Set(index, fits ? rest % 10 : 9);
}
