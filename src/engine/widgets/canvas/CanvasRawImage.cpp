/*
 * Registers the texture element, whose reflected fields are those of CanvasRect and its texture
 * face.
 */
#include "engine/widgets/canvas/CanvasRawImage.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasRawImage);

void CanvasRawImage::Reflect(Type<CanvasRawImage>& type) {
    ReflectFace(type.Base<CanvasRect>());
}

}  // namespace engine
