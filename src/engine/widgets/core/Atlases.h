#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

struct AtlasSprite {
    std::string texturePath;
    /// In pixels from the texture's top left.
    Rect pixels;
    /// These three are in units; the borders are (left, bottom) and (right, top).
    Vector2 size, lowBorder, highBorder;
};

/// The sprites of every atlas in the resource folder `Atlases/`, by name.
namespace Atlases {

/// Null when there is none.
const AtlasSprite* Find(std::string_view name);
/// These two load the texture.
Ref<Texture> TextureOf(const AtlasSprite& sprite);
Rect UvOf(const AtlasSprite& sprite);

}  // namespace Atlases
}  // namespace engine
