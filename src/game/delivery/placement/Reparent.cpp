/*
 * Exposes the three ways of changing parents by name.
 */
#include "game/delivery/placement/Reparent.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Reparent);

void Reparent::Reflect(engine::Type<Reparent>& type) {
    type.Method("ChangeParent", &Reparent::ChangeParent);
    type.Method("ReParent", &Reparent::ReParent);
    type.Method("UnParent", &Reparent::UnParent);
}

void Reparent::ChangeParent(engine::SceneObject* parent) {
    // Read before the move, because SetParent keeps the place in the world and so rewrites the
    // local values. A local position of (1, 0, 0) is (1, 0, 0) under the new parent too. The scale
    // is not restored.
    const engine::Vector3 position = Object().LocalPosition();
    const engine::Quaternion rotation = Object().LocalRotation();
    Object().SetParent(parent);
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(rotation);
}
