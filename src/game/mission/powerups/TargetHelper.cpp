/*
 * Gives the targets a see-through shader in Begin and then pulses its colour in each Step. The
 * colour is a global shader parameter, so a single write reaches all the materials that read it.
 * Finish clears that colour and leaves the shader on the materials.
 */
#include "game/mission/powerups/TargetHelper.h"

#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

namespace Player::Powerup {

REGISTER_TYPE(TargetHelper);

void TargetHelper::Reflect(engine::Type<TargetHelper>& type) {
    type.Base<PowerupData>()
        .Field("_seeThroughShader", &TargetHelper::_seeThroughShader)
        .Field("_seeThroughColorParameter", &TargetHelper::_seeThroughColorParameter)
        .Field("_seeThroughColor", &TargetHelper::_seeThroughColor)
        .Field("_seeThroughAlphaRange", &TargetHelper::_seeThroughAlphaRange)
        .Field("_seeThroughFlashSpeed", &TargetHelper::_seeThroughFlashSpeed);
}

void TargetHelper::Begin() {
    _phase = 0;
    // The list is read once, so a target that joins it later keeps its own shader.
    for (const auto& target : LevelController::Instance()->TargetList()) {
        if (!target) continue;
        for (const auto& renderer : target->GetComponentsInChildren<engine::Renderer>()) {
            for (const auto& material : renderer->OwnMaterials()) material->SetShader(_seeThroughShader);
        }
    }
    SetColor(_seeThroughColor);
}

void TargetHelper::Step() {
    const auto [least, most] = _seeThroughAlphaRange;
    // A phase of 0 gives the first alpha of the range and a sine of 1 the second: with 0.2 and
    // 0.8, a sine of 0.5 gives 0.5.
    SetColor(_seeThroughColor.WithAlpha(least + std::sin(_phase) * (most - least)));
    _phase += engine::Time::Delta() * _seeThroughFlashSpeed;
}

void TargetHelper::Finish() {
    SetColor(engine::Color::Clear());
}

void TargetHelper::SetColor(engine::Color color) const {
    engine::Shader::Globals().SetColor(_seeThroughColorParameter, color);
}

}  // namespace Player::Powerup
