#pragma once

#include "engine/widgets/canvas/CanvasRect.h"
#include "engine/widgets/core/SpriteFace.h"

namespace engine {

/// A canvas element that shows a sprite from an atlas.
class CanvasImage : public CanvasRect, public SpriteFace {
public:
    static void Reflect(Type<CanvasImage>& type);

    CanvasImage() : SpriteFace(static_cast<Element&>(*this)) {}
};

}  // namespace engine
