/*
 * Registers the sprite element and reflects CanvasRect's fields before the face's.
 */
#include "engine/widgets/canvas/CanvasImage.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasImage);

void CanvasImage::Reflect(Type<CanvasImage>& type) {
    ReflectFace(type.Base<CanvasRect>());
}

}  // namespace engine
