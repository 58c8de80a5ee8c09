#pragma once

#include "engine/widgets/controls/ValueControl.h"
#include "engine/widgets/core/Arranger.h"
#include "engine/widgets/core/SpriteFace.h"

namespace engine {

/// What progress bars and sliders do: a value from 0 to 1, shown by a foreground that is cut to it and a thumb.
class RangeBase : public ValueControl, public Arranger {
public:
    static void Reflect(Type<RangeBase>& type);

    float Value() const { return _value; }
    /// Clamped; not-a-number counts as 0.
    void SetValue(float value);
    /// Empty when there is none.
    Ref<Element> Foreground() const { return _foreground; }

    void Arrange() override;
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return TakesTouches(); }

protected:
    void OnEnable() override { Arrange(); }

private:
    Ref<Element> Track() const { return _foreground ? _foreground : GetComponent<Element>(); }

    float _value = 0;
    Ref<Element> _foreground;
    Ref<SceneObject> _thumb;
    bool _vertical = false;
    int _steps = 0;
};

}  // namespace engine
