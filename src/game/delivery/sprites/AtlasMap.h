#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/core/Atlases.h"

/// A named list of sprites, on a template under "UIPrefabs/Atals/". A sprite goes by its name in the engine's atlases.
class AtlasMap : public engine::Component {
public:
    static void Reflect(engine::Type<AtlasMap>& type);

    const std::string& Name() const { return mAtalsName; }
    void SetName(std::string atlasName) { mAtalsName = std::move(atlasName); }
    const std::vector<std::string>& Sprites() const { return spriteList; }
    void AddSprite(std::string sp) { spriteList.push_back(std::move(sp)); }
    /// Null when it is not in the list.
    const engine::AtlasSprite* GetSpriteByName(const std::string& name) const;

private:
    std::string mAtalsName;
    std::vector<std::string> spriteList;
};
