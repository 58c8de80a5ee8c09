/*
 * Builds the text's mesh in up to two passes, the effect's copy first and the letters themselves
 * after it.
 */
#include "engine/widgets/toolkit/Label.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Label);

void Label::Reflect(Type<Label>& type) {
    ReflectFace(type.Base<Widget>());
    type.Field("effect", &Label::_effect).Field("effectColor", &Label::_effectColor);
    type.Field("effectDistance", &Label::_effectDistance).Field("markup", &Label::_markup);
}

void Label::Build(UiMesh& mesh, float pixelsPerUnit) {
    if (_effect == Effect::Shadow) {
        // The distance counts downwards while y runs up, so (1, 1) becomes an offset of (1, -1).
        AddLetters(mesh, pixelsPerUnit, {.color = _effectColor, .offset = _effectDistance * Vector2(1, -1)});
    } else if (_effect == Effect::Outline) {
        // An outline has one width for all sides, taken from x whatever its sign.
        AddLetters(mesh, pixelsPerUnit, {.color = _effectColor, .spread = std::abs(_effectDistance.x)});
    }
    AddLetters(mesh, pixelsPerUnit, {});
}

}  // namespace engine
