#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing the same way as the player's view.
class DistanceBlocker : public engine::Component {
protected:
    void OnFirstFrame() override;
    void OnFrame() override { Object().SetRotation(_playerCamera->Rotation()); }

private:
    engine::Ref<engine::SceneObject> _playerCamera;
};
