#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class SightControl;

/// Names the parts of the scope overlay.
class CrossHair : public engine::Component {
public:
    static void Reflect(engine::Type<CrossHair>& type);

    engine::Ref<engine::Camera> ScopeCam() const { return _scopeCam; }
    engine::Ref<SightControl> GetSightControl() const { return _sightControl; }
    /// The cross-hair of the hip view.
    engine::Ref<engine::SceneObject> CrossHairView() const { return _crossHairView; }
    engine::Ref<engine::SceneObject> FocusMask() const { return _focusMask; }
    /// The scope's pictures are large: taken onto the device while the mission loads, they cost raising it nothing.
    void PreparePictures() const;

private:
    engine::Ref<engine::Camera> _scopeCam;
    engine::Ref<SightControl> _sightControl;
    engine::Ref<engine::SceneObject> _crossHairView, _focusMask;
};
