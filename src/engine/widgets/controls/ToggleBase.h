#pragma once

#include "engine/widgets/controls/ValueControl.h"

namespace engine {

/// What both families' toggles do. Switching one on switches off the others of its group, which report first.
class ToggleBase : public ValueControl {
public:
    static void Reflect(Type<ToggleBase>& type);

    bool Value() const { return _value; }
    void SetValue(bool value);
    /// 0 is no group. A group reaches as far as the nearest panel or canvas with an order of its own.
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerClick(const Pointer& pointer) override;

protected:
    void OnEnable() override { Show(_value); }

private:
    std::vector<Ref<ToggleBase>> OthersInGroup() const;
    void Show(bool value);

    bool _value = false;
    int _group = 0;
    bool _allowNone = false;
    bool _interactable = true;
    std::vector<Ref<SceneObject>> _whenOn;
    std::vector<Ref<SceneObject>> _whenOff;
};

}  // namespace engine
