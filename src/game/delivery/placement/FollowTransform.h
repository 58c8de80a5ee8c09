/*
 * Two masks choose, for position and rotation apart, which axes come from the source; with every
 * flag off, as by default, nothing is written.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Framework {

/// Copies chosen axes of another object's position and rotation.
class FollowTransform : public engine::Component {
public:
    static void Reflect(engine::Type<FollowTransform>& type);

    struct Vector3Mask {
        static void Reflect(engine::Type<Vector3Mask>& type);

        bool HasAny() const { return X || Y || Z; }
        engine::Vector3 Merge(engine::Vector3 own, engine::Vector3 source) const {
            // With only X set, own (1, 2, 3) and source (7, 8, 9) give (7, 2, 3).
            return {X ? source.x : own.x, Y ? source.y : own.y, Z ? source.z : own.z};
        }

        bool X = false;
        bool Y = false;
        bool Z = false;
    };

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::SceneObject> _source;
    Vector3Mask _positionMask;
    Vector3Mask _rotationMask;
};

}  // namespace Framework
