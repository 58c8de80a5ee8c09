#pragma once

#include <array>

#include "engine/widgets/toolkit/Label.h"

/// Shows a number with one label for each digit, the ones first. One that does not fit shows as all nines.
class SplitDigitUILabel : public engine::Component {
public:
    static void Reflect(engine::Type<SplitDigitUILabel>& type);

    int Value() const { return _value; }
    void SetValue(int value);
    void Set(int index, int digit) { _digits.at(index)->SetText(DigitTable.at(digit)); }

    /// The text of each digit.
    static constexpr std::array<const char*, 10> DigitTable{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

private:
    std::vector<engine::Ref<engine::Label>> _digits;
    int _value = 0;
};
