#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/core/Arranger.h"

namespace engine {

/// Holds its object at a place on the screen: a fraction from the bottom left, plus offsets.
class ScreenAnchor : public Component, public Arranger {
public:
    static void Reflect(Type<ScreenAnchor>& type);

    /// In screen widths and heights.
    Vector2 RelativeOffset() const { return _relativeOffset; }
    void SetRelativeOffset(Vector2 offset);

    void Arrange() override;

protected:
    void OnEnable() override { Arrange(); }

private:
    Vector2 _side{0.5f, 0.5f};
    Vector2 _relativeOffset{0, 0};
    Vector2 _offset{0, 0};
};

}  // namespace engine
