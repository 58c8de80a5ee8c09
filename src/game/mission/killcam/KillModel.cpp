/*
 * Drives the organs of the X-ray skeleton. Hide switches both organ animators off, and Show then
 * switches on the one for the kill type and spawns its effect at the organ's position. A heart hit
 * also starts a routine that removes the heart object shortly afterwards.
 */
#include "game/mission/killcam/KillModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"

namespace {

constexpr float HeartBurstSeconds = 0.1f;

void FlashOrgan(engine::Animator& highlight, engine::Ref<engine::SceneObject> effect,
                const engine::SceneObject& place) {
    highlight.SetEnabled(true);
    engine::Instantiate(effect)->GetComponent<HeadEffect>()->SetPos(place.Position());
}

}  // namespace

REGISTER_TYPE(KillModel);
REGISTER_TYPE(HeadEffect);

void KillModel::Reflect(engine::Type<KillModel>& type) {
    type.Field("head", &KillModel::head)
        .Field("headTra", &KillModel::headTra)
        .Field("headEffect", &KillModel::headEffect)
        .Field("heart", &KillModel::heart)
        .Field("heartTra", &KillModel::heartTra)
        .Field("heartEffect", &KillModel::heartEffect)
        .Field("heartObj", &KillModel::heartObj);
}

void KillModel::PrepareDraws() const {
    engine::GraphicsDevice::PrepareDraws(Object());
    // The effects are separate objects that exist in the scene only once FlashOrgan instantiates
    // them, so readying the skeleton does not cover them.
    for (const engine::Ref<engine::SceneObject>& effect : {headEffect, heartEffect}) {
        if (effect) engine::GraphicsDevice::PrepareDraws(*effect);
    }
}

void HeadEffect::Reflect(engine::Type<HeadEffect>& type) {
    type.Field("bone", &HeadEffect::bone);
}

void KillModel::Hide() {
    head->SetEnabled(false);
    heart->SetEnabled(false);
}

void KillModel::Show(KillType type) {
    if (type == KillType::Head) FlashOrgan(*head, headEffect, *headTra);
    // Only a heart hit goes on from here; a head hit has already flashed, and other kill types
    // show nothing.
    if (type != KillType::Heart) return;
    FlashOrgan(*heart, heartEffect, *heartTra);
    StartRoutine(DisableHeart());
}

engine::Routine KillModel::DisableHeart() {
    // Counted in real time, since the replay's slow motion would stretch a wait in game time.
    AWAIT(engine::RealSeconds(HeartBurstSeconds));
    heartObj->SetActive(false);
}
