/*
 * Reads every atlas file into one table of sprites by name, and finds a sprite's texture and its
 * place there. The table is filled once, in its constructor, and only read afterwards, so the
 * pointers that Find returns stay good as long as the table does. Textures are loaded only when
 * TextureOf or UvOf asks for them.
 */
#include "engine/widgets/core/Atlases.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/core/ReadJsonFile.h"

namespace engine {
namespace {

struct AtlasFile {
    struct Entry {
        static void Reflect(Type<Entry>& type) { type.Field("rect", &Entry::rect).Field("border", &Entry::border); }

        Rect rect;
        /// Left, top, right, bottom.
        Vector4 border{0};
    };

    static void Reflect(Type<AtlasFile>& type) {
        type.Field("texture", &AtlasFile::texture).Field("scale", &AtlasFile::scale);
        type.Field("sprites", &AtlasFile::sprites);
    }

    std::string texture;
    float scale = 1;
    std::map<std::string, Entry> sprites;
};

class SpriteTable : public System {
public:
    SpriteTable() {
        for (const std::string& file : Resources::FilesIn("Atlases")) {
            if (file.ends_with(".atlas")) Add(file, ReadJsonFile<AtlasFile>(file));
        }
    }

    // The transparent comparison lets Find search by string_view without making a string.
    std::map<std::string, AtlasSprite, std::less<>> sprites;

private:
    void Add(const std::string& file, const AtlasFile& atlas) {
        for (const auto& [name, entry] : atlas.sprites) {
            // The scale is pixels per unit: at scale 2, a sprite 64 pixels wide is 32 units wide.
            // The rectangle itself stays in pixels for UvOf.
            const Vector4 border = entry.border / atlas.scale;
            const AtlasSprite sprite{
                atlas.texture, entry.rect, entry.rect.Size() / atlas.scale, {border.x, border.w}, {border.z, border.y}};
            // Lookup is by name alone, so a name must be unique across all atlases; emplace keeps
            // the first and reports the clash.
            if (!sprites.emplace(name, sprite).second) {
                throw ContentError(fmt::format("{}: another atlas has a sprite \"{}\" too", file, name));
            }
        }
    }
};

}  // namespace

const AtlasSprite* Atlases::Find(std::string_view name) {
    const auto& sprites = SystemOf<SpriteTable>().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Ref<Texture> Atlases::TextureOf(const AtlasSprite& sprite) {
    if (const auto texture = Resources::Load<Texture>(sprite.texturePath)) {
        // The screens of one scene and the next draw from it, though the frames between may not: on the way into a
        // mission, the scenery arrives a few frames before the screens do.
        texture->KeepOnDevice();
        return texture;
    }
    throw ContentError(fmt::format("the atlas texture \"{}\" is missing", sprite.texturePath));
}

Rect Atlases::UvOf(const AtlasSprite& sprite) {
    const Ref<Texture> texture = TextureOf(sprite);
    const Vector2 size(texture->Width(), texture->Height());
    const Rect& pixels = sprite.pixels;
    // Pixels count from the top and texture coordinates from the bottom. In a texture 256 high, a
    // sprite covering rows 0 to 64 starts at 1 - 64 / 256 = 0.75 and is 0.25 high.
    return {pixels.x / size.x, 1 - pixels.Max().y / size.y, pixels.width / size.x, pixels.height / size.y};
}

}  // namespace engine
