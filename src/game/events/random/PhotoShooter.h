#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace RandomMission {

/// Photographs the mission's target (or its first prop) once, for the briefing, the hand-held photo and the HUD.
class PhotoShooter : public engine::Component {
public:
    static void Reflect(engine::Type<PhotoShooter>& type);

    engine::Ref<engine::Texture> Photo() const { return _tex; }
    engine::Ref<engine::Material> PhotoMaterial() const { return _photoMat; }

    engine::Routine TakePhoto();
    /// Faces the subject from a seeded side.
    void SetupCamera();

private:
    engine::Ref<engine::Camera> _photoCam;
    engine::Ref<engine::Camera> _photoCamAndroid;
    engine::Ref<engine::Camera> _photoCamNoFx;
    float _distance = 2;
    float _height = 1.6f;
    float _yaw = 0;
    float _pitch = 0;
    engine::Vector2 _textureSize{256, 256};
    engine::Ref<engine::SceneObject> _output;
    std::vector<std::string> _poseList;
    bool _hitablePhoto = false;

    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Texture> _tex;
    engine::Ref<engine::Material> _photoMat;
};

}  // namespace RandomMission
