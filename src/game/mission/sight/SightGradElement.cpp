/*
 * Shows a number on a mark's label with its sign and unit.
 */
#include "game/mission/sight/SightGradElement.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"

REGISTER_TYPE(SightGradElement);

void SightGradElement::Reflect(engine::Type<SightGradElement>& type) {
    type.Field("_unit", &SightGradElement::_unit)
        .Field("_usePlus", &SightGradElement::_usePlus)
        .Field("_text", &SightGradElement::_text);
}

void SightGradElement::SetValue(float value) {
    _value = value;
    // With _usePlus set and the unit "m", 2.5 reads "+2.5m"; 0 gets no plus.
    _text->SetText((_usePlus && value > 0 ? "+" : "") + engine::ToText(value) + _unit);
}
