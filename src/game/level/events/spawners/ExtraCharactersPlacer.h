#pragma once

#include "engine/scene/Component.h"

namespace Player {
class CharacterShooter;
}

/// Switches on as many of a scene's optional people as the quality level allows, among those ahead of the player.
class ExtraCharactersPlacer : public engine::Component {
public:
    static void Reflect(engine::Type<ExtraCharactersPlacer>& type);

protected:
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _extras;
    /// At full quality.
    int _numExtras = 0;
    int _maxDistance = 0;
    engine::Ref<Player::CharacterShooter> _character;
    /// At the current quality.
    int _maxExtras = 0;
};
