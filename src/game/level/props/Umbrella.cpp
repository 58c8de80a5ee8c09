#include "game/level/props/Umbrella.h"

#include "engine/assets/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/killcam/KillCam.h"

REGISTER_TYPE(Umbrella);

void Umbrella::SetStartTransparent() {
    _material = Object().Child(0).GetComponent<engine::MeshRenderer>()->OwnMaterial();
    _secondsSinceImpact = 0;
}

void Umbrella::OnFrame() {
    constexpr float FaintestAlpha = 0.1f;
    constexpr float SecondsFaint = 1;
    if (!_material) return;
    const auto killCam = LevelController::Instance()->GetKillCam();
    if (!killCam) return;
    if (killCam->Death()) _secondsSinceImpact += engine::Time::Delta();
    const float solidity = killCam->Death() ? _secondsSinceImpact - SecondsFaint : 1 - killCam->NormalPosition();
    _material->SetFloat("_Alpha", engine::Lerp(FaintestAlpha, 1.0f, solidity));
}
