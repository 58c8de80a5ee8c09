/*
 * Works out the space a fallen body takes up, as capsules, and measures how far two such bodies
 * overlap or lie apart. `OfDeath` finds the clip a death would play, poses the model at its end
 * and has `AsPosed` read the bones into the person's local space. `Placed` then carries the
 * capsules into the world, and `Overlap` and `Gap` compare two placed lists, which must share one
 * space.
 */
#include "game/people/BodyRest.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/animation/PoseMixer.h"

namespace Person {
namespace {

/// Bone to bone, with the thickness of the clothed model as modelled, before the game scales it up.
struct Limb {
    std::string_view from, to;
    float radius;
};
constexpr Limb Trunk[] = {{"Hips", "Chest", 0.14f}, {"Chest", "Neck", 0.13f}, {"Neck", "Head", 0.07f}};
constexpr Limb EachSide[] = {
    {"UpperArm", "Forearm", 0.05f}, {"Forearm", "Hand", 0.045f}, {"Thigh", "Shin", 0.08f}, {"Shin", "Foot", 0.06f}};
constexpr std::string_view Sides[] = {"Right", "Left"};
/// The head, a ball above its bone.
constexpr float HeadRadius = 0.11f;
constexpr float HeadAboveBone = 0.1f;

/// The state that the trigger leads to from any state, with `kind` at `variant` and the rest as they are now.
const engine::AnimatorController::State* DeathState(const engine::Animator& animator, std::string_view trigger,
                                                    std::string_view kind, int variant) {
    // The animator must have a controller here; `OfDeath` tests that first.
    const engine::AnimatorController& controller = *animator.Controller();
    // Answers each condition as if the trigger had just been set: the trigger reads 1, `kind`
    // reads `variant`, and other parameters keep their current values. The animator itself is not
    // changed.
    const auto valueOf = [&](const std::string& parameter) {
        if (parameter == trigger) return 1.0f;
        return parameter == kind ? static_cast<float>(variant) : animator.GetFloat(parameter);
    };
    for (const auto& transition : controller.AnyStateTransitions()) {
        const bool takes = std::ranges::all_of(
            transition.when, [&](const auto& condition) { return condition.Holds(valueOf(condition.parameter)); });
        // A transition whose conditions merely happen to hold now is no death, so one of them must
        // name the trigger. This also rules out a transition with no conditions. The first that
        // fits wins, so their order in the controller matters.
        const bool usesTrigger =
            std::ranges::any_of(transition.when, [&](const auto& condition) { return condition.parameter == trigger; });
        if (takes && usesTrigger && transition.stateIndex != engine::AnimatorController::NotFound)
            return &controller.States().at(transition.stateIndex);
    }
    return nullptr;
}

}  // namespace

BodyRest BodyRest::OfDeath(engine::Animator& animator, const engine::SceneObject& person, std::string_view trigger,
                           std::string_view kind, int variant) {
    if (!animator.Controller()) return {};
    const auto* state = DeathState(animator, trigger, kind, variant);
    if (!state || state->motions.empty() || !state->motions.front().clip) return {};
    const engine::AnimationClip& clip = *state->motions.front().clip;

    // Posed at the end of the clip for as long as it takes to read, and put back as it was: nothing draws between.
    engine::SceneObject& model = animator.Object();
    // Both `Apply` calls must go through the same mixer, with the reading between them: the first
    // leaves what the clip does not key as it stands, the second returns the model to rest.
    engine::PoseMixer mixer;
    mixer.Add(model, clip, clip.Length(), 1);
    mixer.Apply(engine::PoseMixer::Unkeyed::Keep);
    BodyRest rest = AsPosed(model, person);
    mixer.Apply(engine::PoseMixer::Unkeyed::ReturnToRest);
    return rest;
}

BodyRest BodyRest::AsPosed(const engine::SceneObject& model, const engine::SceneObject& person) {
    const auto bone = [&](std::string_view name) { return model.FindDescendant(name); };
    const auto hips = bone("Hips");
    if (!hips) return {};
    // The bones carry the size the game shows the person at.
    const float scale = hips->WorldScale().x;
    // At most 12 capsules result: 3 for the trunk, 4 for each side and 1 for the head. A missing
    // bone costs only the capsules that use it, while missing hips leave the whole rest empty.
    BodyRest rest;
    // The ends are stored in the person's space but the radius in world size, which is why
    // `Placed` passes it on unchanged. At a bone scale of 1.2 a radius of 0.14 becomes 0.168.
    const auto add = [&](std::string_view one, std::string_view other, float radius) {
        const auto start = bone(one), end = bone(other);
        if (start && end)
            rest._capsules.push_back(
                {person.ToLocalPoint(start->Position()), person.ToLocalPoint(end->Position()), radius * scale});
    };
    for (const Limb& limb : Trunk) add(limb.from, limb.to, limb.radius);
    for (const std::string_view side : Sides)
        for (const Limb& limb : EachSide)
            add(std::string(side) + std::string(limb.from), std::string(side) + std::string(limb.to), limb.radius);
    // The head is a capsule with both ends at one point, so a ball. It sits beyond the head bone
    // along the line from the neck, which keeps it right for a head lying sideways. At scale 1.2
    // it is 0.12 past the bone with a radius of 0.132.
    if (const auto neck = bone("Neck"), head = bone("Head"); neck && head) {
        const engine::Vector3 crown =
            head->Position() + engine::Normalized(head->Position() - neck->Position()) * HeadAboveBone * scale;
        rest._capsules.push_back({person.ToLocalPoint(crown), person.ToLocalPoint(crown), HeadRadius * scale});
    }
    return rest;
}

std::vector<BodyRest::Capsule> BodyRest::Placed(const engine::SceneObject& person, engine::Vector3 offset,
                                                float yaw) const {
    const engine::Quaternion turn = engine::AngleAxis(yaw, engine::Up);
    // The turn comes first, in local space, so it goes about the person's own origin. The offset
    // is added last, in world space, and is not turned by `yaw`.
    const auto place = [&](engine::Vector3 local) { return person.ToWorldPoint(turn * local) + offset; };
    std::vector<Capsule> placed;
    placed.reserve(_capsules.size());
    for (const Capsule& capsule : _capsules) placed.push_back({place(capsule.from), place(capsule.to), capsule.radius});
    return placed;
}

// The depth is that of the deepest pair, not a sum over pairs. Radii of 0.14 and 0.05 with axes
// 0.1 apart reach 0.09 into each other. Starting from 0 covers both separate bodies and empty
// lists.
float BodyRest::Overlap(const std::vector<Capsule>& one, const std::vector<Capsule>& other) {
    float deepest = 0;
    for (const Capsule& mine : one)
        for (const Capsule& theirs : other)
            deepest = std::max(deepest, mine.radius + theirs.radius -
                                            engine::SegmentDistance(mine.from, mine.to, theirs.from, theirs.to));
    return deepest;
}

// Radii of 0.14 and 0.05 with axes 0.5 apart leave a gap of 0.31. If either list is empty the
// answer is the largest float, so nothing there counts as very far away.
float BodyRest::Gap(const std::vector<Capsule>& one, const std::vector<Capsule>& other) {
    float nearest = std::numeric_limits<float>::max();
    for (const Capsule& mine : one)
        for (const Capsule& theirs : other)
            nearest = std::min(nearest, engine::SegmentDistance(mine.from, mine.to, theirs.from, theirs.to) -
                                            mine.radius - theirs.radius);
    return std::max(nearest, 0.0f);
}

}  // namespace Person
