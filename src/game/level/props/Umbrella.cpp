/*
 * Drives "_Alpha" from the kill camera each frame: from 1 towards 0.1 by its NormalPosition, then
 * back up after the death. Nothing happens until SetStartTransparent has fetched the material.
 */
#include "game/level/props/Umbrella.h"

#include "engine/assets/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/killcam/KillCam.h"

REGISTER_TYPE(Umbrella);

void Umbrella::SetStartTransparent() {
    mat = Object().Child(0).GetComponent<engine::MeshRenderer>()->OwnMaterial();
    t = 0;
}

void Umbrella::OnFrame() {
    constexpr float FaintestAlpha = 0.1f;
    constexpr float SecondsFaint = 1;
    if (!mat) return;
    const auto killCam = LevelController::Instance()->GetKillCam();
    if (!killCam) return;
    if (killCam->Death()) t += engine::Time::Delta();
    // t runs only after the death; at 1.5 seconds the alpha is 0.1 + 0.9 * 0.5 = 0.55.
    mat->SetFloat("_Alpha", killCam->Death() ? engine::Lerp(FaintestAlpha, 1.0f, t - SecondsFaint)
                                             : engine::Lerp(1.0f, FaintestAlpha, killCam->NormalPosition()));
}
