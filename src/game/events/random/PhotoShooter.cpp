/*
 * Renders one still picture of the mission's subject into a texture and puts it on the output
 * object's material, if there is one. The subject is looked up from the running level controller,
 * so it must be placed before the routine starts. The viewing side comes from the mission's seeded
 * generator, and the object switches itself off when the picture is done.
 */
#include "game/events/random/PhotoShooter.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"
#include "game/events/random/RandomLevelController.h"
#include "game/level/events/Hitable.h"

namespace RandomMission {

REGISTER_TYPE(PhotoShooter);

void PhotoShooter::Reflect(engine::Type<PhotoShooter>& type) {
    type.Field("_photoCam", &PhotoShooter::_photoCam)
        .Field("_photoCamAndroid", &PhotoShooter::_photoCamAndroid)
        .Field("_photoCamNoFx", &PhotoShooter::_photoCamNoFx)
        .Field("_distance", &PhotoShooter::_distance)
        .Field("_height", &PhotoShooter::_height)
        .Field("_yaw", &PhotoShooter::_yaw)
        .Field("_pitch", &PhotoShooter::_pitch)
        .Field("_textureSize", &PhotoShooter::_textureSize)
        .Field("_output", &PhotoShooter::_output)
        .Field("_poseList", &PhotoShooter::_poseList)
        .Field("_hitablePhoto", &PhotoShooter::_hitablePhoto);
}

engine::Routine PhotoShooter::TakePhoto() {
    AWAIT(engine::EndOfFrame());
    const auto controller = RandomLevelController::Instance();
    if (_hitablePhoto) {
        const auto& props = controller->HitableList();
        _target = props.empty() || !props.front() ? nullptr : &props.front()->Object();
    } else {
        const auto targets = controller->TargetList();
        _target = targets.empty() ? nullptr : targets.front();
    }
    // With no subject nothing is rendered: the texture and material stay unset and the object
    // stays active.
    if (!_target) co_return;
    AWAIT(engine::EndOfFrame());

    SetupCamera();
    if (!_hitablePhoto && !_poseList.empty()) {
        if (const auto animator = _target->GetComponentInChildren<engine::Animator>()) {
            // The pose comes from the engine's own random source, so it leaves the mission's
            // seeded sequence untouched.
            animator->Play(_poseList.at(engine::Random::Range(0, static_cast<int>(_poseList.size()))));
        }
    }
    // Play only starts the pose; these frames let it reach the model before the camera renders.
    AWAIT(engine::EndOfFrame());
    AWAIT(engine::EndOfFrame());
    AWAIT(engine::EndOfFrame());

    _tex = engine::Texture::CreateRenderTarget(engine::TruncateToInt(_textureSize.x),
                                               engine::TruncateToInt(_textureSize.y));
    _tex->SetAssetName(fmt::format("__targetPhoto{}", InstanceId()));
    const bool plain = App::GetQuality() && App::GetQuality()->DisableRenderEffects();
    engine::Camera& camera = *(plain ? _photoCamNoFx : _photoCamAndroid);
    camera.SetTargetTexture(_tex);
    camera.Render();
    // Detached so that later renders do not draw over the finished picture.
    camera.SetTargetTexture(nullptr);
    if (_output) {
        _photoMat = _output->GetComponent<engine::Renderer>()->OwnMaterial();
        _photoMat->SetMainTexture(_tex);
    }
    Object().SetActive(false);
}

void PhotoShooter::SetupCamera() {
    Framework::IRandom& random = RandomLevelController::Seeded();
    Object().SetPosition(_target->Position() + engine::Up * _height);
    const float d1 = random.Value(), d2 = random.Value(), d3 = random.Value();
    // The mean of three draws gathers around 0.5; adding a half and wrapping moves that crowd to
    // both ends, so side views are common and frontal ones rare. With _yaw 30, a mean of 0.2 gives
    // share 0.7 and yaw 12, while a mean of 0.5 wraps to 0 and gives -30.
    const float share = std::fmod((d1 + d2 + d3) / 3 + 0.5f, 1.0f);
    const float yaw = engine::Lerp(-_yaw, _yaw, share);
    Object().SetRotation(engine::LookRotation(-_target->Forward()) * engine::FromEuler(_pitch, yaw, 0));
    for (const auto& camera : {_photoCam, _photoCamAndroid, _photoCamNoFx}) {
        // The cameras sit back from the pivot at the subject, so the rotation above swings them
        // around it.
        if (camera) camera->Object().SetLocalPosition({0, 0, -_distance});
    }
}

}  // namespace RandomMission
