#pragma once

#include "engine/widgets/canvas/CanvasRect.h"
#include "engine/widgets/core/TextureFace.h"

namespace engine {

/// A canvas element that shows a texture.
class CanvasRawImage : public CanvasRect, public TextureFace {
public:
    static void Reflect(Type<CanvasRawImage>& type);

    CanvasRawImage() : TextureFace(static_cast<Element&>(*this)) {}
};

}  // namespace engine
