/*
 * Registers the sprite and reflects its widget base, then its face.
 */
#include "engine/widgets/toolkit/Sprite.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Sprite);

void Sprite::Reflect(Type<Sprite>& type) {
    ReflectFace(type.Base<Widget>());
}

}  // namespace engine
