#pragma once

#include "engine/physics/Collider.h"

namespace engine {
class Material;
}
namespace Person {
class Weapon;
}

/// The visible body of a person: its bones, hit zones and hair, the events of its clips, and its material effects.
class PersonModel : public engine::Component {
public:
    static void Reflect(engine::Type<PersonModel>& type);

    engine::Ref<engine::SceneObject> Head() const { return _head; }
    engine::Ref<engine::SceneObject> Body() const { return _body; }
    engine::Ref<engine::SceneObject> LeftHand() const { return _leftHand; }
    engine::Ref<engine::SceneObject> RightHand() const { return _rightHand; }
    engine::Ref<engine::SceneObject> Belly() const { return _belly; }
    engine::Ref<engine::SphereCollider> HeadHitCollider() const { return _headHitCollider; }
    engine::Ref<engine::Collider> BodyHitCollider() const { return _bodyHitCollider; }
    engine::Ref<engine::Collider> HeartHitCollider() const { return _heartHitCollider; }

    void SetShowHair(bool show);

    // Events of the clips.
    void FallEnded();
    void Shoot();
    void EndShoot();

    /// Opens the skin around a point in `target`'s space as the kill camera's bullet comes in. Acts once.
    void ChangeMaterial(engine::SceneObject* target, engine::Vector3 hitPoint);
    /// Fades the body out over a second and switches it off.
    void StartKillDisable();
    /// While a body falls, its limbs push aside the loose things that lie where it comes down; once it lies, what
    /// falls on it rests on it. The collider that the person walks with is left out: it stands where the person
    /// stood, in the limbs' way.
    void SetLimbsSolid(bool solid, const engine::Collider* walkerCollider);
    /// Its limbs let what they held slip through them, for as long as they overlap.
    void LetThrough(const engine::SceneObject& held);
    /// Once it lies, its limbs let through what they lie on or against, and stay solid to the rest.
    void LetThroughWhatLimbsTouch();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Material> SkinMaterial() const;
    void StepDissolve();
    void StepFadeOut();
    void SetFade(float share);

    engine::Ref<engine::SceneObject> _head;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::SceneObject> _leftHand;
    engine::Ref<engine::SceneObject> _rightHand;
    engine::Ref<engine::SceneObject> _belly;
    engine::Ref<engine::SphereCollider> _headHitCollider;
    engine::Ref<engine::Collider> _bodyHitCollider;
    engine::Ref<engine::Collider> _heartHitCollider;
    std::vector<engine::Ref<engine::SceneObject>> _hair;

    engine::Ref<engine::SceneObject> _hairInstance;
    bool _showHair = true;
    engine::Ref<Person::Weapon> _weapon;

    bool _dissolving = false;
    bool _fadingOut = false;
    float _effectSeconds = 0;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::SceneObject> _dissolveTarget;
    engine::Vector3 _hitPoint;
    float _startProgress = 0;
    engine::Color _mainColor;
    engine::Color _backColor;
};
