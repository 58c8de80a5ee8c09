/*
 * Casts a ray down from the parent each frame and moves the shadow to where it hits. The start of
 * the ray is fixed in OnWake, before OnFrame begins to move the object. A parent and a renderer
 * are required.
 */
#include "game/level/props/view/BlobShadow.h"

#include "engine/assets/Material.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(BlobShadow);

void BlobShadow::Reflect(engine::Type<BlobShadow>& type) {
    type.Field("_maxDistance", &BlobShadow::_maxDistance).Field("_layerMask", &BlobShadow::_layerMask);
}

void BlobShadow::OnWake() {
    constexpr float RayLift = 0.02f;
    // Taken once, because the local position later follows the ground. The lift keeps the ray from
    // starting level with a floor that the shadow was placed on.
    _offset = Object().LocalPosition() + engine::Up * RayLift;
    _renderer = GetComponent<engine::Renderer>();
}

void BlobShadow::OnFrame() {
    constexpr float HeightAboveGround = 0.08f;
    const engine::SceneObject& caster = *Object().Parent();
    const auto ground = engine::Physics::Raycast({caster.ToWorldPoint(_offset), -engine::Up}, _maxDistance, _layerMask);
    // With no ground in reach the shadow is hidden, and it comes back with the next hit.
    _renderer->SetEnabled(ground.has_value());
    if (!ground) return;
    // The gap keeps the quad out of the ground's own plane, where the two would flicker.
    Object().SetPosition(ground->point + engine::Up * HeightAboveGround);
    // The quad's forward axis points up, so it lies flat on a slope too, while its top edge
    // follows the parent's heading.
    Object().SetRotation(engine::LookRotation(engine::Up, caster.Forward()));
    // A hit 1.5 down with a reach of 3 gives 0.5.
    _renderer->OwnMaterial()->SetFloat("_Alpha", ground->distance / _maxDistance);
}
