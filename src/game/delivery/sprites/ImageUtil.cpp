/*
 * Builds an index of sprite names from the atlas maps and sets pictures through it. Lookups try
 * the index first and load the maps on a miss; the routine builds the same index ahead of time,
 * spread over frames. The index holds names only, and the sprites themselves come from the
 * engine's atlases at each lookup.
 */
#include "game/delivery/sprites/ImageUtil.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/canvas/CanvasRawImage.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "game/app/TestController.h"
#include "game/delivery/sprites/AtlasMap.h"

namespace ImageUtil {
namespace {

using AtlasMaps = std::vector<engine::Ref<AtlasMap>>;

struct SpriteIndex : engine::System {
    // A load that stored no names does not count, so the next miss tries again.
    bool IsComplete() const { return HasLoaded && !imageCache.empty(); }
    bool Holds(const std::string& name) const { return std::ranges::count(imageCache, name) > 0; }

    void Add(const engine::Ref<AtlasMap>& atlas) {
        atlasMapCache.push_back(atlas);
        for (const std::string& name : atlas->Sprites()) {
            // Names that the engine's atlases lack are skipped, and one listed by several maps is
            // stored once.
            if (engine::Atlases::Find(name) && !Holds(name)) imageCache.push_back(name);
        }
    }

    // For the routine, the time logged includes the frames it waited.
    void Complete(double startTime) {
        const auto seconds = static_cast<float>(engine::Time::RealNow() - startTime);
        if (TestController::Switches().showLog) engine::Log::Error("加载图片资源，使用了 {}s", seconds);
        HasLoaded = true;
    }

    AtlasMaps atlasMapCache;
    std::vector<std::string> imageCache;
    bool HasLoaded = false;
};

SpriteIndex& Index() {
    return engine::SystemOf<SpriteIndex>();
}

AtlasMaps LoadAtlasMaps() {
    AtlasMaps atlases = engine::Resources::LoadAll<AtlasMap>("UIPrefabs/Atals/");
    if (atlases.empty() && TestController::Switches().showLog) engine::Log::Error("没有找到图片资源");
    return atlases;
}

void LogMissing(const std::string& spriteName) {
    engine::Log::Error("没有找到:{}的图片资源,尝试更新图片资源或者检查是否资源丢失", spriteName);
}

}  // namespace

void LoadAll() {
    if (Index().IsComplete()) return;
    const double start = engine::Time::RealNow();
    const AtlasMaps atlases = LoadAtlasMaps();
    if (atlases.empty()) return;
    // `Add` appends maps without checking for repeats, so the list starts empty. The names can
    // stay, as `Add` does check those.
    Index().atlasMapCache.clear();
    for (const auto& atlas : atlases) Index().Add(atlas);
    Index().Complete(start);
}

engine::Routine LoadAllAync() {
    if (Index().IsComplete()) co_return;
    const double start = engine::Time::RealNow();
    const AtlasMaps atlases = LoadAtlasMaps();
    AWAIT(engine::NextFrame());
    if (atlases.empty()) co_return;
    Index().atlasMapCache.clear();
    for (const auto& atlas : atlases) {
        // `HasLoaded` is still false during these waits, so a lookup that misses meanwhile loads
        // everything at once.
        Index().Add(atlas);
        AWAIT(engine::NextFrame());
    }
    Index().Complete(start);
    AWAIT(engine::NextFrame());
}

const engine::AtlasSprite* GetSprite(const std::string& imageName) {
    // Once the index is complete, `LoadAll` returns at once and an unknown name costs only two
    // searches of the list.
    if (!Index().Holds(imageName)) LoadAll();
    return Index().Holds(imageName) ? engine::Atlases::Find(imageName) : nullptr;
}

bool HasImage(const std::string& imageName) {
    return GetSprite(imageName) != nullptr;
}

std::optional<std::vector<std::string>> GetSpritesAt(const std::string& folderName) {
    LoadAll();
    for (const auto& atlas : Index().atlasMapCache) {
        // The first map with the name wins. Its list is returned as authored, so it can include
        // names that `Add` skipped.
        if (atlas->Name() == folderName) return atlas->Sprites();
    }
    return std::nullopt;
}

std::vector<std::string> GetSpriteWithPrefix(const std::string& prefix) {
    LoadAll();
    std::vector<std::string> names = Index().imageCache;
    // Works on a copy, so the index keeps its names. An empty prefix returns them all.
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

void SetSprite(engine::CanvasImage& image, const std::string& spriteName) {
    // A miss is logged here whatever the `showLog` switch says.
    HasImage(spriteName) ? image.SetSpriteName(spriteName) : LogMissing(spriteName);
}

void SetSprite(engine::Sprite& spriteRender, const std::string& spriteName) {
    if (HasImage(spriteName)) spriteRender.SetSpriteName(spriteName);
}

void SetSprite(engine::CanvasRawImage& img, const std::string& spriteName) {
    const engine::AtlasSprite* sprite = GetSprite(spriteName);
    img.SetMainTexture(sprite ? engine::Atlases::TextureOf(*sprite) : nullptr);
    // A raw image has no sprite name to set, so it gets the sprite's texture and the part of it to
    // show. On a miss the old part stays.
    if (sprite) img.SetUv(engine::Atlases::UvOf(*sprite));
    if (!sprite && TestController::Switches().showLog) LogMissing(spriteName);
}

}  // namespace ImageUtil
