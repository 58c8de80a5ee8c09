#pragma once

#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace drive {

/// How a loose thing, such as one that someone shot has dropped, lies: from its model as drawn, against the scenery
/// below it and the bodies of the dead.
struct ThingRest {
    /// The lowest point of its model, and the ground that a ray from above finds under it, if any.
    float lowest = 0;
    std::optional<float> ground;
    /// Degrees from upright of its model's thinnest and longest sides.
    float thinnestFromUpright = 0;
    float longestFromUpright = 0;
    /// The dead person whose body it sticks up through deepest, if any, and how deep. What lies under a limb, as
    /// under a body that fell on it, does not count.
    std::string inBody;
    float depthInBody = 0;

    /// Within that distance of the ground, neither sunk into it nor raised above it.
    bool OnGround(float tolerance) const;
    /// On a face, as a thing that has fallen comes to rest: its thinnest side near upright, or its longest nearer
    /// level than upright, not balanced on an end or a tip.
    bool Flat() const;
    std::string Describe() const;
};

ThingRest RestOf(engine::SceneObject& thing);

/// How far the deepest corner of its model as drawn is under the scenery's surface there: where a ray from just above
/// the model first meets the scenery, so that what stands over it, such as a bench or an awning, does not count. Zero
/// or less where nothing of it is in the ground.
float DepthInGround(engine::SceneObject& thing);

}  // namespace drive
