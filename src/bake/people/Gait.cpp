/*
 * Adds one cycle of walking or running to a stance. Apply moves the hips and lets torso and head
 * counter them, then places each foot and swings each arm at that side's own phase, the left half
 * a cycle behind the right. Foot x, z and roll are replaced, while the other values build on what
 * the stance holds, so apply it once to a fresh stance.
 */
#include "bake/people/Gait.h"

#include <cmath>

#include <glm/gtx/spline.hpp>

#include "engine/core/Math.h"

namespace bake {

namespace {

// Is 1 at phase 0, -1 at a half, and repeats after 1.
float Wave(float phase) {
    return std::cos(2.0f * engine::Pi * phase);
}

}  // namespace

Gait::Gait(const Recipe& recipe, float seconds)
    : _stride(recipe.Float("speed") * seconds),
      _grounded(recipe.Float("grounded")),
      _lead(recipe.Float("lead")),
      _lift(recipe.Float("lift")),
      _track(recipe.Float("track")),
      _heelStrike(recipe.Float("heelStrike")),
      _toeOff(recipe.Float("toeOff")),
      _bounce(recipe.Float("bounce")),
      _sway(recipe.Float("sway")),
      _twist(recipe.Float("twist")),
      _armSwing(recipe.Float("armSwing")),
      _shoulder(recipe.Vec3("shoulder")) {}

void Gait::Apply(float phase, Stance& stance) const {
    // A walker vaults over the standing leg, while a runner sinks into it.
    const float overRightLeg = Wave(phase - _grounded / 2.0f);
    // The doubled phase peaks once for each leg, in the middle of its time down: at 0.3 and 0.8
    // when _grounded is 0.6.
    const float rise = Wave(2.0f * phase - _grounded) * (_grounded < 0.5f ? -1.0f : 1.0f);
    stance.hips += glm::vec3(_sway * overRightLeg, _bounce * rise, 0.0f);

    constexpr float TiltPerSway = 130.0f;
    const glm::vec3 hipsTurn{0.0f, -_twist * Wave(phase), TiltPerSway * _sway * overRightLeg};
    const glm::vec3 torsoTurn = -hipsTurn * glm::vec3(0.0f, 1.7f, 1.2f);
    stance.hipsTurn += hipsTurn;
    stance.torso += torsoTurn;
    // Cancels the sum of both turns, which keeps the face pointing ahead.
    stance.head -= hipsTurn + torsoTurn;

    for (size_t i = 0; i < stance.sides.size(); ++i) {
        const float own = glm::fract(phase + 0.5f * static_cast<float>(i));
        PlaceFoot(own, stance.sides[i]);
        SwingArm(own, stance.sides[i]);
    }
}

void Gait::PlaceFoot(float phase, Stance::Side& side) const {
    const float travel = _stride * _grounded;
    const float front = travel * _lead;
    side.foot.x = _track;
    if (phase < _grounded) {
        const float down = phase / _grounded;
        const float pushing = engine::InverseLerp(0.5f, 1.0f, down);
        side.foot.z = front - travel * down;
        side.roll = _toeOff * pushing * pushing - _heelStrike * (1.0f - glm::smoothstep(0.0f, 0.22f, down));
        return;
    }
    const float up = (phase - _grounded) / (1.0f - _grounded);
    const glm::vec1 carried(-0.45f * _stride * (1.0f - _grounded));
    // Both end slopes point backwards at 45% of the ground's speed, so the foot trails off and
    // lands already moving back.
    side.foot.z = glm::hermite(glm::vec1(front - travel), carried, glm::vec1(front), carried, up).x;
    side.foot.y += _lift * std::sin(engine::Pi * std::pow(up, 0.8f));
    // Starts at _toeOff and ends at -_heelStrike, the values the grounded branch ends and starts
    // with, so the roll never jumps.
    side.roll = glm::mix(_toeOff * (1.0f + 1.5f * up), -_heelStrike, glm::smoothstep(0.0f, 0.9f, up));
}

void Gait::SwingArm(float phase, Stance::Side& side) const {
    // The hand is near its rearmost when the same side's heel lands, opposite to the leg. A swing
    // of 0 leaves hand and elbow untouched.
    const float ahead = -Wave(phase + (_grounded < 0.5f ? 0.08f : -0.02f)) * side.swing;
    const glm::quat turn = engine::AngleAxis(-_armSwing * ahead, engine::Right);
    // The elbow closes a little as the hand comes forward.
    const float closing = 1.0f - 0.002f * _armSwing * (ahead + side.swing);
    side.hand = _shoulder + turn * (side.hand - _shoulder) * closing;
    side.hand.x -= 0.001f * _armSwing * ahead;
    side.elbow = turn * side.elbow;
}

}  // namespace bake
