/*
 * Gathers the renderers on the first frame, gives them a common starting offset, and then moves
 * that offset on in every frame. The offset lives in the materials and not in this component, so
 * speed and direction can change at any time without a jump. Collect decides who takes part, and
 * Property names the texture that is moved.
 */
#include "game/delivery/looks/UVAnimator.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(UVAnimator);

void UVAnimator::Reflect(engine::Type<UVAnimator>& type) {
    type.Field("_speed", &UVAnimator::_speed);
    type.Field("_uvStart", &UVAnimator::_uvStart);
    type.Field("_userStartFromMaterial", &UVAnimator::_userStartFromMaterial);
    type.Field("randomStartX", &UVAnimator::randomStartX);
    type.Field("randomStartY", &UVAnimator::randomStartY);
    type.Field("_direction", &UVAnimator::_direction);
    type.Field("_shaderParamName", &UVAnimator::_shaderParamName);
    type.Field("_affectChilds", &UVAnimator::_affectChilds);
}

void UVAnimator::OnFirstFrame() {
    // The object's own renderer goes in first, so that front() below is that one when the start is
    // taken from the material.
    Collect(GetComponent<engine::Renderer>());
    if (_userStartFromMaterial && !renderers.empty()) _uvStart = renderers.front()->OwnMaterial()->GetTextureOffset();
    if (_affectChilds) {
        for (const auto& renderer : Object().GetComponentsInChildren<engine::Renderer>()) Collect(renderer);
    }
    // Drawn once for all renderers, so they start aligned. With both limits at 0 the start is
    // exactly _uvStart.
    const engine::Vector2 chance{engine::Random::Range(0.0f, randomStartX), engine::Random::Range(0.0f, randomStartY)};
    for (const auto& renderer : renderers) renderer->OwnMaterial()->SetTextureOffset(Property(), _uvStart + chance);
}

void UVAnimator::OnFrame() {
    for (const auto& renderer : renderers) {
        // A renderer may be gone since the first frame.
        if (!renderer) continue;
        engine::Material& material = *renderer->OwnMaterial();
        // With direction (1, 0), speed 0.5 and a frame of 0.02 seconds the offset grows by 0.01,
        // which makes 0.5 a second at any frame rate.
        material.SetTextureOffset(Property(),
                                  material.GetTextureOffset(Property()) + _direction * _speed * engine::Time::Delta());
    }
}

void UVAnimator::Collect(engine::Renderer* renderer) {
    if (!renderer || !renderer->SharedMaterial()) return;
    // A named property must exist on the material; with no name given, every renderer that has a
    // material is taken.
    if (_shaderParamName.empty() || renderer->SharedMaterial()->HasProperty(_shaderParamName))
        renderers.emplace_back(renderer);
}

engine::ShaderName UVAnimator::Property() const {
    return _shaderParamName.empty() ? engine::Material::MainTextureName() : _shaderParamName;
}
