#pragma once

#include "engine/widgets/core/Sheet.h"

namespace engine {

/// A sheet of canvas elements, drawn in hierarchy order. Inside another canvas it is drawn in place unless it
/// overrides the sorting.
class Canvas : public Sheet {
public:
    static void Reflect(Type<Canvas>& type);

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);
    bool HasOwnOrder() const override;

private:
    bool _overrideSorting = false;
};

/// Canvas elements take touches only below an enabled one of these.
class CanvasRaycaster : public Component {};

}  // namespace engine
