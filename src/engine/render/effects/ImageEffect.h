#pragma once

#include "engine/assets/Material.h"
#include "engine/render/effects/EffectCanvas.h"
#include "engine/scene/Component.h"

namespace engine {

/// Reworks the picture in the viewport of the camera on its object, once that camera has drawn. Enabled effects run in
/// the order of their components.
class ImageEffect : public Component {
public:
    static void Reflect(Type<ImageEffect>& type);

    /// Doing nothing leaves the picture as it is.
    virtual void Apply(EffectCanvas& canvas) = 0;
    /// False while `Apply` would leave every pixel as it is: the camera then draws as if the effect were off.
    virtual bool ChangesPicture() const { return true; }
    /// Draws what `Apply` draws at its most, on a picture that is drawn over afterwards, so that the pictures and
    /// programs it needs are ready before it is first seen (`GraphicsDevice::Prepare`). By default `Apply` itself.
    virtual void Prepare(EffectCanvas& canvas) { Apply(canvas); }

protected:
    /// The effect's own material, with the authored `shader` or else the one at that path. None without a shader.
    Ref<Material> EffectMaterial(std::string_view defaultShader = {});

private:
    Ref<Shader> _shader;
    Ref<Material> _material;
};

}  // namespace engine
