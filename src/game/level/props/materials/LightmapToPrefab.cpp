/*
 * Holds four lists of light map bindings and writes the one chosen by `type` to its renderers,
 * each time the object is enabled or Apply is called. GetList alone picks the list, so SetList
 * fills the same one that Apply reads.
 */
#include "game/level/props/materials/LightmapToPrefab.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(LightmapToPrefab);

void RendererInfo::Reflect(engine::Type<RendererInfo>& type) {
    type.Field("renderer", &RendererInfo::renderer).Field("lightmapIndex", &RendererInfo::lightmapIndex);
    type.Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void LightmapToPrefab::Reflect(engine::Type<LightmapToPrefab>& type) {
    using Self = LightmapToPrefab;
    type.Field("m_RendererInfo0", &Self::m_RendererInfo0).Field("m_RendererInfo1", &Self::m_RendererInfo1);
    type.Field("m_RendererInfo2", &Self::m_RendererInfo2).Field("m_RendererInfo3", &Self::m_RendererInfo3);
    type.Field("type", &Self::type).Method("Apply", &Self::Apply);
}

LightmapToPrefab::List& LightmapToPrefab::GetList() {
    switch (type) {
        // The named cases are sunny, rainy and dusk.
        case LightMapType::晴天: return m_RendererInfo0;
        case LightMapType::雨天: return m_RendererInfo1;
        case LightMapType::黄昏: return m_RendererInfo2;
        default: return m_RendererInfo3;
    }
}

void LightmapToPrefab::ApplyRendererInfo(const List& infos) {
    for (const RendererInfo& info : infos) {
        // An entry without a renderer is skipped, and the others still get their light maps.
        if (info.renderer) info.renderer->SetLightMap(info.lightmapIndex, info.lightmapOffsetScale);
    }
}
