#pragma once

#include "engine/widgets/core/SpriteFace.h"
#include "engine/widgets/toolkit/Widget.h"

namespace engine {

/// A widget that shows a sprite from an atlas.
class Sprite : public Widget, public SpriteFace {
public:
    static void Reflect(Type<Sprite>& type);

    Sprite() : SpriteFace(static_cast<Element&>(*this)) {}
};

}  // namespace engine
