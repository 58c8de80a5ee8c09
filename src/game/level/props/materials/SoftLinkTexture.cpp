/*
 * Walks the links once, on the first frame, and puts a texture loaded by name into one shader
 * property of each link's material.
 */
#include "game/level/props/materials/SoftLinkTexture.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

REGISTER_TYPE(SoftLinkTexture);

void SoftLinkTexture::Link::Reflect(engine::Type<Link>& type) {
    type.Field("_material", &Link::_material)
        .Field("_shaderParam", &Link::_shaderParam)
        .Field("_textureName", &Link::_textureName);
}

void SoftLinkTexture::Link::Apply() const {
    // The check on the material comes first, so a link without one is skipped and its texture is
    // not loaded.
    if (_material) _material->SetTexture(_shaderParam, engine::Resources::Load<engine::Texture>(_textureName));
}

void SoftLinkTexture::Reflect(engine::Type<SoftLinkTexture>& type) {
    type.Field("_softLinks", &SoftLinkTexture::_softLinks);
}

void SoftLinkTexture::OnFirstFrame() {
    for (const Link& link : _softLinks) link.Apply();
}
