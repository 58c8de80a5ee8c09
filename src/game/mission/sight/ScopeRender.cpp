/*
 * Renders a single 64 by 64 picture from the view target, puts it on the lens material and from
 * then on only shifts its texture offset each frame. RenderScope records the forward direction at
 * the time of the picture, and OnFrame measures the turn against it.
 */
#include "game/mission/sight/ScopeRender.h"

#include "engine/assets/AssetLease.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(ScopeRender);

void ScopeRender::Reflect(engine::Type<ScopeRender>& type) {
    type.Field("_viewTarget", &ScopeRender::_viewTarget)
        .Field("_fov", &ScopeRender::_fov)
        .Field("_imageScale", &ScopeRender::_imageScale)
        .Field("_offsetSpeed", &ScopeRender::_offsetSpeed)
        .Field("_startingOffset", &ScopeRender::_startingOffset);
    type.Method("RenderScope", &ScopeRender::RenderScope);
}

void ScopeRender::RenderScope() {
    constexpr int PictureSize = 64;
    const auto camera = engine::SceneObject::Create("ScopeCamera")->AddComponent<engine::Camera>();
    camera->Object().SetLocalPose(_viewTarget->Position(), _viewTarget->Rotation(), engine::Vector3(1));
    const auto picture = engine::Texture::CreateRenderTarget(PictureSize, PictureSize);
    picture->SetAssetName(fmt::format("__scopeRender{}", InstanceId()));
    // The render target is created at run time, so its lifetime is tied to the camera's.
    engine::DestroyWith(*picture, *camera);
    camera->SetTargetTexture(picture);
    camera->SetFieldOfView(_fov);
    camera->Render();
    // The picture is a still: the camera stays beside its texture, but draws no further frames.
    camera->SetEnabled(false);

    engine::Material& lens = *GetComponent<engine::Renderer>()->OwnMaterial();
    lens.SetMainTexture(picture);
    lens.SetMainTextureScale(_imageScale);
    _startForward = _viewTarget->Forward();
}

void ScopeRender::OnFrame() {
    // The change in direction is taken into the target's own axes, and its x and y drive the
    // slide. With no turn since the picture it is zero, which leaves _startingOffset.
    const engine::Vector2 turn(_viewTarget->ToLocalDirection(_viewTarget->Forward() - _startForward));
    GetComponent<engine::Renderer>()->OwnMaterial()->SetMainTextureOffset(_startingOffset + turn * _offsetSpeed);
}
