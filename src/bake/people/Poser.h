#pragma once

#include <map>

#include "bake/people/Stance.h"
#include "bake/sculpt/Armature.h"

namespace bake {

/// Turns the bones of a person so that hips, hands and feet are where a stance wants them.
///
/// At rest every bone is unturned and the limbs hang straight down.
class Poser {
public:
    struct Pose {
        glm::vec3 hipsPosition;
        std::map<int, glm::quat> turns;  ///< By node, relative to the parent.
    };

    Poser(const Armature& armature, const Recipe& recipe);

    Pose Solve(const Stance& stance) const;
    /// How far the hips must come down for both feet to reach their places; negative when they could rise.
    float Shortfall(const Stance& stance) const;
    int Hips() const { return _hips; }

private:
    struct Limb {
        int upper, lower, end, tip;
    };

    struct Frame {
        glm::vec3 position;
        glm::quat turn;
    };

    glm::vec3 RestOf(int node) const { return _armature.AuthoredMatrix(node)[3]; }
    glm::vec3 Carried(const Frame& frame, int node, glm::vec3 restPoint) const;
    Frame HipsFrame(const Stance& stance) const;
    Frame Ankle(const Stance::Side& side, float sign) const;

    /// Points the middle joint along `bend` and gives the lower bone's turn. `front` is 1 for a knee and -1 for an
    /// elbow.
    glm::quat Reach(const Limb& limb, const Frame& root, glm::vec3 target, glm::vec3 bend, float front,
                    Pose& pose) const;
    void PoseArm(const Stance& stance, size_t side, const Frame& chest, Pose& pose) const;
    void PoseLeg(const Stance& stance, size_t side, Pose& pose) const;

    const Armature& _armature;
    int _hips, _spine, _chest, _neck, _head;
    std::array<Limb, 2> _arms, _legs;
    glm::vec3 _heel;
};

}  // namespace bake
