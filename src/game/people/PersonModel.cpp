/*
 * Runs the visible body of a person: its hair, the firing effects of its weapon, the limbs that
 * turn solid at death, and two effects on the skin. The dissolve follows the kill camera and the
 * fade-out ends with the body switched off; OnFrame steps both. They share _material and
 * _effectSeconds, so starting one sets back the clock of the other.
 */
#include "game/people/PersonModel.h"

#include "engine/assets/Material.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/mission/Layers.h"
#include "game/mission/LevelController.h"
#include "game/mission/killcam/KillCam.h"
#include "game/people/FallingLimb.h"
#include "game/people/MissionDice.h"
#include "game/people/Person.h"
#include "game/people/armed/Weapon.h"

REGISTER_TYPE(PersonModel);

namespace {

constexpr float WidestDissolve = 0.29f;
constexpr float SecondsDissolveStaysOpen = 0.5f;

}  // namespace

void PersonModel::Reflect(engine::Type<PersonModel>& type) {
    type.Field("_head", &PersonModel::_head).Field("_body", &PersonModel::_body).Field("_Belly", &PersonModel::_belly);
    type.Field("_leftHand", &PersonModel::_leftHand).Field("_rightHand", &PersonModel::_rightHand);
    type.Field("_headHitCollider", &PersonModel::_headHitCollider)
        .Field("_bodyHitCollider", &PersonModel::_bodyHitCollider);
    type.Field("_heartHitCollider", &PersonModel::_heartHitCollider).Field("_hair", &PersonModel::_hair);
    type.Method("FallEnded", &PersonModel::FallEnded)
        .Method("Shoot", &PersonModel::Shoot)
        .Method("EndShoot", &PersonModel::EndShoot);
}

void PersonModel::OnFirstFrame() {
    // A head item attached before this frame has already cleared the flag, and then no hair is
    // made at all.
    if (_showHair) {
        if (const auto hair = MissionDice::Pick(_hair)) {
            _hairInstance = engine::Instantiate(hair, _head);
            // The copy brings its own layers, so each part is moved to the layer of the body it
            // belongs to.
            _hairInstance->ForEachInTree([this](engine::SceneObject& part) { part.SetLayer(Object().Layer()); });
        }
    }
    const auto person = Object().Parent() ? Object().Parent()->GetComponent<Person::Person>() : nullptr;
    // Read once, here: the right hand must be filled by now for Shoot and EndShoot to have a
    // weapon to act on.
    if (person && person->RightHandAttachment())
        _weapon = person->RightHandAttachment()->GetComponent<Person::Weapon>();
}

void PersonModel::SetShowHair(bool show) {
    _showHair = show;
    if (_hairInstance) _hairInstance->SetActive(show);
}

void PersonModel::FallEnded() {
    // Upwards, because the Person that handles the end of the fall sits on the parent object.
    Object().SendMessageUpwards("OnFallEnded");
}

void PersonModel::Shoot() {
    if (_weapon) _weapon->ShowShootingFx();
}

void PersonModel::EndShoot() {
    if (_weapon) _weapon->StopShootingFx();
}

engine::Ref<engine::Material> PersonModel::SkinMaterial() const {
    return Object().GetComponentInChildren<engine::SkinnedMeshRenderer>()->OwnMaterial();
}

void PersonModel::ChangeMaterial(engine::SceneObject* target, engine::Vector3 hitPoint) {
    // A further hit during the dissolve is ignored, so the point and the progress of the first one
    // stand.
    if (_dissolving) return;
    _material = SkinMaterial();
    _dissolveTarget = target;
    // Kept in the target's own space and turned into a world point every frame, so the hole moves
    // along with the body.
    _hitPoint = hitPoint;
    _startProgress = LevelController::Instance()->GetKillCam()->NormalPosition();
    _effectSeconds = 0;
    _dissolving = true;
    _material->SetVector("_StartPoint", {_dissolveTarget->ToWorldPoint(_hitPoint), 0});
}

void PersonModel::StartKillDisable() {
    _material = SkinMaterial();
    // The colours are kept because SetFade blends from them each time, and OnDisable needs them to
    // undo the fade.
    _mainColor = _material->GetColor("_Color");
    _backColor = _material->GetColor("_BackColor");
    _effectSeconds = 0;
    _fadingOut = true;
}

void PersonModel::SetLimbsSolid(bool solid, const engine::Collider* walkerCollider) {
    constexpr std::string_view Limb = "Limb";
    Object().ForEachInTree([&](engine::SceneObject& part) {
        if (part.Name() != Limb) return;
        // The kill camera moves the whole of its victim to a layer of its own.
        part.SetLayer(Layers::Limbs);
        part.SetActive(solid);
        const auto limb = part.GetComponent<engine::Collider>();
        // The limbs belong to the same person as the walker collider and would otherwise push
        // against it.
        if (limb && walkerCollider) engine::Physics::IgnoreCollision(*limb, *walkerCollider);
    });
}

void PersonModel::LetThrough(const engine::SceneObject& held) {
    // Every collider of the thing is paired with every limb: 3 colliders and 2 limbs make 6 calls.
    for (const auto& thing : held.GetComponentsInChildren<engine::Collider>())
        for (const auto& limb : Object().GetComponentsInChildren<Person::FallingLimb>()) limb->LetThrough(thing);
}

void PersonModel::LetThroughWhatLimbsTouch() {
    for (const auto& limb : Object().GetComponentsInChildren<Person::FallingLimb>()) limb->LetThroughWhatItTouches();
}

void PersonModel::OnFrame() {
    if (_dissolving) StepDissolve();
    if (_fadingOut) StepFadeOut();
}

void PersonModel::StepDissolve() {
    const KillCam& killCam = *LevelController::Instance()->GetKillCam();
    if (killCam.Death()) _effectSeconds += engine::Time::Delta();
    // Until the death, openness follows the camera from where it stood at the hit: started at 0.4
    // and now at 0.7, it is 0.5, a threshold of 0.145. After it, time closes the hole: 1 at 0.5
    // seconds, 0.5 at 1 second, 0 at 1.5. Earlier than 0.5 seconds the value exceeds 1, so staying
    // open relies on Lerp clamping its share.
    const float openness = killCam.Death() ? 1 - (_effectSeconds - SecondsDissolveStaysOpen)
                                           : engine::InverseLerp(_startProgress, 1, killCam.NormalPosition());
    _material->SetFloat("_Threshold", engine::Lerp(0.0f, WidestDissolve, openness));
    if (_dissolveTarget) _material->SetVector("_StartPoint", {_dissolveTarget->ToWorldPoint(_hitPoint), 0});
}

void PersonModel::StepFadeOut() {
    // The fade takes about a second, the same time DisableBody waits before it hides the shadow.
    if (_effectSeconds > 1) return Object().SetActive(false);
    _effectSeconds += engine::Time::Delta();
    SetFade(_effectSeconds);
}

void PersonModel::SetFade(float share) {
    _material->SetColor("_Color", engine::Lerp(_mainColor, engine::Color::Clear(), share));
    _material->SetColor("_BackColor", engine::Lerp(_backColor, engine::Color::Clear(), share));
}

void PersonModel::OnDisable() {
    // A share of 0 gives back the stored colours, so a body that is switched on again does not
    // start out faded.
    if (_fadingOut && _material) SetFade(0);
}
