#pragma once

#include "engine/widgets/core/Element.h"

namespace engine {

/// A rectangle of the canvas, invisible by itself. Canvas elements are drawn in hierarchy order.
class CanvasRect : public Element {
public:
    bool IsOnCanvas() const override { return true; }
};

}  // namespace engine
