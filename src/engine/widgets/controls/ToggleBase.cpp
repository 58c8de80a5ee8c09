/*
 * Switches a toggle, shows its state through two lists of objects and keeps its group to one
 * choice. SetValue first switches off the others, which report while this one still has its old
 * value, then shows and reports its own. A click goes the same way once the group's rules allow
 * it.
 */
#include "engine/widgets/controls/ToggleBase.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Sheet.h"

namespace engine {

void ToggleBase::Reflect(Type<ToggleBase>& type) {
    type.Base<ValueControl>().Field("value", &ToggleBase::_value).Field("group", &ToggleBase::_group);
    type.Field("allowNone", &ToggleBase::_allowNone).Field("interactable", &ToggleBase::_interactable);
    type.Field("whenOn", &ToggleBase::_whenOn).Field("whenOff", &ToggleBase::_whenOff);
    type.Method("SetValue", &ToggleBase::SetValue);
}

void ToggleBase::SetValue(bool value) {
    if (value == _value) return;
    if (value) {
        const auto others = OthersInGroup();
        for (ToggleBase* other : others) {
            if (other) other->SetValue(false);
        }
        // A handler may have switched one back on, not yet knowing of the new choice.
        for (ToggleBase* other : others) {
            // Show instead of SetValue, so this second switching off is not reported and cannot
            // set off another round of handlers.
            if (other && other->_value) other->Show(false);
        }
    }
    Show(value);
    ReportChange(value);
}

void ToggleBase::OnPointerClick(const Pointer& /*pointer*/) {
    // In a group without allowNone, a click on the toggle that is on does nothing; SetValue(false)
    // from code still works.
    if (_interactable && (!_value || _group == 0 || _allowNone)) SetValue(!_value);
}

std::vector<Ref<ToggleBase>> ToggleBase::OthersInGroup() const {
    if (_group == 0) return {};
    const auto sheets = Object().GetComponentsInParent<Sheet>(Inactive::Include);
    const auto own = std::ranges::find_if(sheets, &Sheet::HasOwnOrder);
    const SceneObject& reach = own == sheets.end() ? Object().Root() : (*own)->Object();
    // Inactive toggles count too, or a hidden one could stay on beside the new choice.
    auto others = reach.GetComponentsInChildren<ToggleBase>(Inactive::Include);
    std::erase_if(others, [&](const auto& other) { return other == this || other->_group != _group; });
    return others;
}

void ToggleBase::Show(bool value) {
    _value = value;
    // The whenOff list goes first, so an object in both lists ends up as whenOn has it.
    for (const bool state : {false, true}) {
        for (SceneObject* object : state ? _whenOn : _whenOff) {
            if (object) object->SetActive(state == value);
        }
    }
}

}  // namespace engine
