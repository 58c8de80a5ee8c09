#pragma once

#include "engine/scene/Component.h"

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
};
