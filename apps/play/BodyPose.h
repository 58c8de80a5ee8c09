#pragma once

#include <string>

namespace Person {
class Person;
}

namespace drive {

/// Longer than this in an upright kneel after a fatal shot, and a body reads as someone kneeling, not falling.
inline constexpr float LongestUprightKneelSeconds = 0.1f;

/// How a dead person's body lies, from the bones of its model: what tells a body on the ground from one that kneels,
/// sits or is curled up.
struct BodyPose {
    /// Above the ground under each, in world units.
    float hips = 0;
    float chest = 0;
    /// Degrees from upright of the line from the hips to the neck.
    float backTilt = 0;
    /// The mean angle between that line and the thighs: 180 is stretched out, 90 sitting.
    float legsFromBack = 0;

    /// Low on the ground, the back level, the legs not drawn up to the chest.
    bool Lies() const;
    /// The hips down at a kneeler's height, and the back still upright.
    bool KneelsUpright() const;
    std::string Describe() const;
};

BodyPose PoseOf(const Person::Person& person);

}  // namespace drive
