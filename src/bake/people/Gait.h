#pragma once

#include "bake/people/Stance.h"

namespace bake {

/// One cycle of walking or running on the spot. A foot on the ground moves back at exactly the gait's speed.
class Gait {
public:
    Gait(const Recipe& recipe, float seconds);

    /// Lays the gait over a stance. At phase 0 the right heel comes down.
    void Apply(float phase, Stance& stance) const;

private:
    void PlaceFoot(float phase, Stance::Side& side) const;
    void SwingArm(float phase, Stance::Side& side) const;

    float _stride;    ///< Ground covered in a cycle.
    float _grounded;  ///< The share of a cycle that a foot is down: below a half, this is a run.
    float _lead;      ///< The share of a foot's time down that it spends ahead of the hips.
    float _lift, _track, _heelStrike, _toeOff;
    float _bounce, _sway, _twist, _armSwing;
    glm::vec3 _shoulder;
};

}  // namespace bake
