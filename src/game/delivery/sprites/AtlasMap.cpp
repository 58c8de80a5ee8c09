/*
 * Answers sprite lookups for one atlas map. A name that the engine's atlases know still gives null
 * when this map does not list it.
 */
#include "game/delivery/sprites/AtlasMap.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(AtlasMap);

void AtlasMap::Reflect(engine::Type<AtlasMap>& type) {
    type.Field("mAtalsName", &AtlasMap::mAtalsName);
    type.Field("spriteList", &AtlasMap::spriteList);
}

const engine::AtlasSprite* AtlasMap::GetSpriteByName(const std::string& name) const {
    return std::ranges::count(spriteList, name) > 0 ? engine::Atlases::Find(name) : nullptr;
}
