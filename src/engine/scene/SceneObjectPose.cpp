/*
 * Stores poses locally and derives the world matrix and rotation on demand. Local setters end in
 * SetLocalPose, which marks the object and its descendants stale; world setters first convert
 * through the parent. The next world read refreshes the object, and any stale ancestors before it.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// An axis scaled to nothing cannot be undone, and is left as it is.
Vector3 Unscaled(Vector3 vector, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) vector[axis] /= scale[axis];
    }
    return vector;
}

}  // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    SetLocalPose(position, _localRotation, _localScale);
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation != _localRotation) SetLocalPose(_localPosition, glm::normalize(rotation), _localScale);
}

void SceneObject::SetLocalScale(Vector3 scale) {
    SetLocalPose(_localPosition, _localRotation, scale);
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // An unchanged pose leaves the cache valid and sends no notice to watchers.
    if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    MarkPoseStale();
}

Quaternion SceneObject::Rotation() const {
    if (_poseStale) RefreshPose();
    return _rotation;
}

Vector3 SceneObject::WorldScale() const {
    // Taking the rotation out of the world matrix leaves the scale on the diagonal; any shear lies
    // off it and is dropped.
    const glm::mat3 axes = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {axes[0].x, axes[1].y, axes[2].z};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != Vector3(0)) SetRotation(LookRotation(direction, up));
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vector3 SceneObject::ToLocalPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->ToLocalPoint(world) : world;
    // Undoes position, rotation and scale in that order, ancestors first: with position 3, scale 2
    // and no rotation, 7 becomes (7 - 3) / 2 = 2.
    return Unscaled(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, WorldScale measures what the ancestors contribute. A wanted 6 under
    // a parent scaled by 2 then gives a local 3.
    SetLocalScale(Vector3(1));
    SetLocalScale(Unscaled(scale, WorldScale()));
}

void SceneObject::MarkPoseStale() {
    // Descendants are already stale too, so the walk can stop. Several moves without a world read
    // between them therefore give a watcher one OnPoseChanged.
    if (_poseStale) return;
    _poseStale = true;
    if (_poseWatched) {
        for (Component* component : _components) component->OnPoseChanged();
    }
    for (SceneObject* child : _children) child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        // The parent's field can be read directly because LocalToWorld() above has just refreshed
        // it.
        _rotation = _parent->_rotation * _rotation;
    }
    _poseStale = false;
    ++_poseVersion;
}

}  // namespace engine
