#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
struct ColliderProxy;

/// A shape that rays find and that bodies bump into. It belongs to the nearest rigid body at or above its object.
/// One that is animated below that body is a hit zone: it follows its bone for rays, and touches nothing.
class Collider : public Component {
public:
    static void Reflect(Type<Collider>& type);

    /// A trigger reports what overlaps it, and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Whether it touches, or as a trigger senses, colliders on that layer.
    bool TouchesLayer(int layer) const { return _touches >> layer & 1; }
    /// The friction of a contact is the product of both sides'.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }

    Ref<RigidBody> Body() const;
    /// The object of its rigid body, or its own where it has none.
    SceneObject& BodyObject() const;
    /// In world space.
    Bounds GetBounds() const { return WorldShape().GetBounds(); }
    virtual Shape WorldShape() const = 0;

    /// Has the simulation look at it anew.
    void MarkChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { MarkChanged(); }
    void OnPoseChanged() override;

private:
    bool _isTrigger = false;
    uint32_t _touches = ~0u;
    float _friction = 0.7f;
    float _bounciness = 0;
    ColliderProxy* _proxy = nullptr;
};

/// A collider of a simple form around a centre in its object's space.
class PrimitiveCollider : public Collider {
public:
    static void Reflect(Type<PrimitiveCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

protected:
    Shape Place(Shape::Form form, Vector3 size) const;
    Vector3 Scale() const { return glm::abs(Object().WorldScale()); }

private:
    Vector3 _center;
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Reflect(Type<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Shape WorldShape() const override;

private:
    Vector3 _size{1};
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public PrimitiveCollider {
public:
    static void Reflect(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public PrimitiveCollider {
public:
    NESTED_ENUM(Axis, X, Y, Z);
    static void Reflect(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

}  // namespace engine
