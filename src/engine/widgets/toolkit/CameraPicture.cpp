/*
 * Gives the camera a render target of the set size on waking, hands it to the TextureFace each
 * late frame, and destroys it along with the component.
 */
#include "engine/widgets/toolkit/CameraPicture.h"

#include "engine/assets/Texture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextureFace.h"

namespace engine {

REGISTER_TYPE(CameraPicture);

void CameraPicture::Reflect(Type<CameraPicture>& type) {
    type.Field("camera", &CameraPicture::_camera).Field("pixels", &CameraPicture::_pixels);
}

void CameraPicture::OnWake() {
    _camera->SetTargetTexture(Texture::CreateRenderTarget(RoundToInt(_pixels.x), RoundToInt(_pixels.y)));
}

void CameraPicture::OnLateFrame() {
    // Null while the camera is off, so that its last picture does not stay up.
    GetComponent<TextureFace>()->SetMainTexture(_camera->IsActiveAndEnabled() ? _camera->TargetTexture() : nullptr);
}

void CameraPicture::OnDestroy() {
    if (_camera) Destroy(_camera->TargetTexture());
}

}  // namespace engine
