/*
 * Passes its own enabling and disabling on to a list of other scene objects, skipping empty
 * entries.
 */
#include "game/menus/arsenal/stand/ShownTogether.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ShownTogether);

void ShownTogether::Reflect(engine::Type<ShownTogether>& type) {
    type.Field("_objects", &ShownTogether::_objects);
}

void ShownTogether::Show(bool shown) {
    for (engine::SceneObject* object : _objects) {
        if (object) object->SetActive(shown);
    }
}
