#pragma once

#include "engine/scene/Component.h"

namespace Player {
class CameraMovement;
}  // namespace Player

/// A tutorial hint that shows only while it is wanted and the player looks through the scope.
class ZoomTutorialMessageToggler : public engine::Component {
public:
    static void Reflect(engine::Type<ZoomTutorialMessageToggler>& type);

    bool GetIsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool wanted);
    void UpdateUI();

private:
    /// Authored; the camera that counts is the running mission's.
    engine::Ref<Player::CameraMovement> _camera;
    bool _isEnabled = false;
};
