/*
 * Solves a stance into bone turns, working from the hips outwards. Solve turns the spine and head
 * directly, then PoseArm and PoseLeg work out where wrist and ankle belong and have Reach bend the
 * two bones between. Targets are in the model's space, but stored turns are relative to the
 * parent, hence the many inverses. Side 0 is the right and side 1 the left, mirrored by a sign.
 * The armature is held by reference and must outlive the poser.
 */
#include "bake/people/Poser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace bake {

namespace {

constexpr float LowestWrist = 0.04f;
/// A limb never locks quite straight, where its middle joint would snap.
constexpr float LongestReach = 0.998f;

float SignOfSide(size_t side) {
    return side == 0 ? 1.0f : -1.0f;
}

glm::vec3 OnSide(glm::vec3 point, float sign) {
    return {point.x * sign, point.y, point.z};
}

// Mirroring across the body keeps turns about x and reverses those about y and z.
glm::quat TurnOnSide(glm::vec3 degrees, float sign) {
    return engine::FromEuler(degrees * glm::vec3(1.0f, sign, sign));
}

// Gives the turn that takes a bone hanging down at rest to `direction`, with its x axis on
// `hinge`. Both must be unit vectors at right angles.
glm::quat HangingAlong(glm::vec3 direction, glm::vec3 hinge) {
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(hinge, -direction)));
}

}  // namespace

Poser::Poser(const Armature& armature, const Recipe& recipe) : _armature(armature), _heel(recipe.Vec3("heel")) {
    const auto find = [&](const std::string& name) { return armature.Find(name, recipe["nodes"]); };
    _hips = find("Hips");
    _spine = find("Spine");
    _chest = find("Chest");
    _neck = find("Neck");
    _head = find("Head");
    for (size_t i = 0; i < _arms.size(); ++i) {
        const std::string side = i == 0 ? "Right" : "Left";
        _arms[i] = {find(side + "UpperArm"), find(side + "Forearm"), find(side + "Hand"), find(side + "Fingers")};
        _legs[i] = {find(side + "Thigh"), find(side + "Shin"), find(side + "Foot"), find(side + "Toes")};
    }
}

Poser::Pose Poser::Solve(const Stance& stance) const {
    const Frame hips = HipsFrame(stance);
    // Spine and chest take half each, so a bend of 20 degrees is spread as 10 and 10.
    const glm::quat half = engine::FromEuler(stance.torso * 0.5f);
    const Frame spine{Carried(hips, _hips, RestOf(_spine)), hips.turn * half};
    const Frame chest{Carried(spine, _spine, RestOf(_chest)), spine.turn * half};
    const glm::quat neck = engine::FromEuler(stance.head * 0.4f);

    Pose pose{hips.position, {{_hips, hips.turn}, {_spine, half}, {_chest, half}, {_neck, neck}}};
    // The neck has already taken 0.4 of the turn; the head adds what is missing to reach the
    // whole.
    pose.turns[_head] = glm::inverse(neck) * engine::FromEuler(stance.head);
    for (size_t side = 0; side < stance.sides.size(); ++side) {
        PoseArm(stance, side, chest, pose);
        PoseLeg(stance, side, pose);
    }
    return pose;
}

float Poser::Shortfall(const Stance& stance) const {
    float shortfall = -HUGE_VALF;
    for (size_t side = 0; side < _legs.size(); ++side) {
        const Limb& leg = _legs[side];
        const float length = LongestReach * glm::distance(RestOf(leg.upper), RestOf(leg.end));
        const glm::vec3 span =
            Carried(HipsFrame(stance), _hips, RestOf(leg.upper)) - Ankle(stance.sides[side], SignOfSide(side)).position;
        // With the sideways distance fixed, Pythagoras gives the greatest height the leg can span.
        // A reach of 1.0 and an offset of 0.6 allow 0.8, so a hip 0.85 above the ankle must drop
        // 0.05. The needier leg decides.
        shortfall = std::max(shortfall,
                             span.y - std::sqrt(std::max(length * length - span.x * span.x - span.z * span.z, 0.0f)));
    }
    return shortfall;
}

glm::vec3 Poser::Carried(const Frame& frame, int node, glm::vec3 restPoint) const {
    return frame.position + frame.turn * (restPoint - RestOf(node));
}

Poser::Frame Poser::HipsFrame(const Stance& stance) const {
    return {RestOf(_hips) + stance.hips, engine::FromEuler(stance.hipsTurn)};
}

Poser::Frame Poser::Ankle(const Stance::Side& side, float sign) const {
    const glm::quat flat = TurnOnSide(side.footTurn, sign);
    const glm::quat rolled = flat * engine::AngleAxis(side.roll, engine::Right);
    // A positive roll tips the foot over its toes, a negative one over its heel, and the position
    // below shifts so that this pivot stays put. The right leg's pivot serves both sides because a
    // roll about x cancels the sideways offset.
    const glm::vec3 pivot = (side.roll > 0.0f ? RestOf(_legs[0].tip) : _heel) - RestOf(_legs[0].end);
    return {OnSide(side.foot, sign) + flat * pivot - rolled * pivot, rolled};
}

glm::quat Poser::Reach(const Limb& limb, const Frame& root, glm::vec3 target, glm::vec3 bend, float front,
                       Pose& pose) const {
    const float upper = glm::distance(RestOf(limb.upper), RestOf(limb.lower));
    const float lower = glm::distance(RestOf(limb.lower), RestOf(limb.end));
    // The target must not coincide with the root, nor `bend` lie along the line between them, or
    // there is nothing to normalise.
    const glm::vec3 direction = glm::normalize(target - root.position);
    // A target out of reach is not met: the limb points at it and stops just short of straight.
    const float distance =
        std::clamp(glm::distance(target, root.position), 0.2f * upper, LongestReach * (upper + lower));
    const glm::vec3 outwards = glm::normalize(engine::ProjectOnPlane(bend, direction));
    // The law of cosines gives how far along the line the middle joint sits. Two bones of 0.3
    // spanning 0.48 put it 0.24 along and 0.18 out.
    const float along = (distance * distance + upper * upper - lower * lower) / (2.0f * distance);
    const glm::vec3 joint = direction * along + outwards * std::sqrt(std::max(upper * upper - along * along, 0.0f));

    // Both bones share this hinge, so the middle joint bends about one axis only. `front` reverses
    // it for elbows, which fold the other way.
    const glm::vec3 hinge = glm::cross(-direction, outwards * front);
    const glm::quat upperTurn = HangingAlong(glm::normalize(joint), hinge);
    const glm::quat lowerTurn = HangingAlong(glm::normalize(direction * distance - joint), hinge);
    pose.turns[limb.upper] = glm::inverse(root.turn) * upperTurn;
    pose.turns[limb.lower] = glm::inverse(upperTurn) * lowerTurn;
    return lowerTurn;
}

void Poser::PoseArm(const Stance& stance, size_t index, const Frame& chest, Pose& pose) const {
    const Stance::Side& side = stance.sides[index];
    const Limb& arm = _arms[index];
    const float sign = SignOfSide(index);
    // Hands are given as points around the resting neck, so they follow the chest and the extra
    // turn of the arms.
    const Frame carrier{Carried(chest, _chest, RestOf(_neck)), chest.turn * engine::FromEuler(stance.arms)};
    glm::vec3 wrist = Carried(carrier, _neck, OnSide(side.hand, sign));
    wrist.y = std::max(wrist.y, LowestWrist);

    const Frame shoulder{Carried(chest, _chest, RestOf(arm.upper)), chest.turn};
    const glm::quat forearm = Reach(arm, shoulder, wrist, carrier.turn * OnSide(side.elbow, sign), -1.0f, pose);
    const glm::quat pointingAhead = engine::AngleAxis(-90.0f, engine::Right);
    // Undoes the forearm's turn so that the hand keeps its aim however the arm bends. The quarter
    // turn brings a hanging hand to point forwards; `aimed` then blends from the plain wrist turn
    // at 0 to this at 1.
    const glm::quat aimed = glm::inverse(forearm) * carrier.turn * TurnOnSide(side.aim, sign) * pointingAhead;
    pose.turns[arm.end] = glm::slerp(TurnOnSide(side.wrist, sign), aimed, side.aimed);
    pose.turns[arm.tip] = TurnOnSide({0.0f, 0.0f, -side.curl}, sign);
}

void Poser::PoseLeg(const Stance& stance, size_t index, Pose& pose) const {
    constexpr float ToesRelaxAbove = 0.05f;
    const Stance::Side& side = stance.sides[index];
    const Limb& leg = _legs[index];
    const Frame hips = HipsFrame(stance);
    const Frame hip{Carried(hips, _hips, RestOf(leg.upper)), hips.turn};
    const Frame ankle = Ankle(side, SignOfSide(index));
    // Down the leg crossed with the foot's right gives forwards, so the knee follows the toes.
    const glm::vec3 kneeWay = glm::cross(ankle.position - hip.position, ankle.turn * engine::Right);
    pose.turns[leg.end] = glm::inverse(Reach(leg, hip, ankle.position, kneeWay, 1.0f, pose)) * ankle.turn;
    // Toes bend back against the roll to stay flat while the foot is low, and relax as it lifts:
    // fully pressed at rest height, half at 0.025 above, not at all from 0.05.
    const float pressed = 1.0f - engine::Clamp01((side.foot.y - RestOf(leg.end).y) / ToesRelaxAbove);
    pose.turns[leg.tip] = engine::AngleAxis(-std::max(side.roll, 0.0f) * pressed, engine::Right);
}

}  // namespace bake
