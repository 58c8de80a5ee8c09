#pragma once

#include "engine/scene/Component.h"
#include "game/content/levels/MissionInfo.h"

namespace engine {
class Renderer;
}

/// Which part of which of the scene's light maps a renderer uses.
struct RendererInfo {
    static void Reflect(engine::Type<RendererInfo>& type);

    engine::Ref<engine::Renderer> renderer;
    int lightmapIndex = 0;
    engine::Vector4 lightmapOffsetScale{0};
};

/// Binds the renderers of an object made from a template to the light maps of one of a city's lights.
class LightmapToPrefab : public engine::Component {
public:
    using List = std::vector<RendererInfo>;

    static void Reflect(engine::Type<LightmapToPrefab>& type);
    static void ApplyRendererInfo(const List& infos);

    /// The bindings for its light; an unknown light counts as night.
    List& GetList();
    void SetList(List list) { GetList() = std::move(list); }
    void Apply() { ApplyRendererInfo(GetList()); }

protected:
    void OnEnable() override { Apply(); }

private:
    List m_RendererInfo0;
    List m_RendererInfo1;
    List m_RendererInfo2;
    List m_RendererInfo3;
    LightMapType type{};
};
