/*
 * Gathers the renderer's materials on the first frame, then writes both vectors into each of them
 * whenever that renderer is about to draw.
 */
#include "game/tools/display/UEffectAdjust.h"

#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(UEffectAdjust);

void UEffectAdjust::Reflect(engine::Type<UEffectAdjust>& type) {
    type.Field("isShareMat", &UEffectAdjust::isShareMat);
}

void UEffectAdjust::OnFirstFrame() {
    mTransRoot = Object().Root();
    const auto renderer = GetComponent<engine::Renderer>();
    // Without a renderer nothing is subscribed, so OnWillDraw can count on trans and mats having
    // been set.
    if (!renderer) return;
    mats = isShareMat ? renderer->SharedMaterials() : renderer->OwnMaterials();
    trans = &Object();
    renderer->WillDraw.Add(this, &UEffectAdjust::OnWillDraw);
}

void UEffectAdjust::OnWillDraw(engine::Camera& /*camera*/) {
    for (const auto& material : mats) {
        material->SetVector("_Position", {trans->Position(), 0});
        material->SetVector("_Scale", {mTransRoot->WorldScale(), 0});
    }
}
