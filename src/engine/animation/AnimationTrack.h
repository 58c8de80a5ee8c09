#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

/// One value of one scene object over time.
struct AnimationTrack {
    NESTED_ENUM(Channel, Position, Rotation, Euler, Scale, Field, Active);
    NESTED_ENUM(Ease, Linear, Smooth, Step);

    /// The name of the object; empty for the one that plays the clip.
    std::string target;
    Channel channel = Channel::Position;
    Ease ease = Ease::Linear;
    /// For the `Field` channel: a component type and one of its reflected float fields.
    std::string component;
    std::string field;
    /// Rising, with one value each; never empty.
    std::vector<float> times;
    std::vector<Vector4> values;

    bool IsRotation() const { return channel == Channel::Rotation || channel == Channel::Euler; }
    /// Both rotation channels give a quaternion as (x, y, z, w), which may need normalising.
    Vector4 Sample(float seconds) const;
};

}  // namespace engine
