#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/mission/powerups/PowerupData.h"

namespace engine {
class Shader;
}

namespace Player::Powerup {

/// Spotter: the targets flash through walls.
class TargetHelper : public PowerupData {
public:
    static void Reflect(engine::Type<TargetHelper>& type);

protected:
    void Begin() override;
    void Step() override;
    void Finish() override;

private:
    void SetColor(engine::Color color) const;

    engine::Ref<engine::Shader> _seeThroughShader;
    /// The name of the global colour that the shader reads.
    std::string _seeThroughColorParameter;
    engine::Color _seeThroughColor;
    Utils::Range _seeThroughAlphaRange;
    float _seeThroughFlashSpeed = 0;
    float _phase = 0;
};

}  // namespace Player::Powerup
