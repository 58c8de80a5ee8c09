/*
 * Reduces a few bone positions to two heights and two angles, and judges from these whether a body
 * lies or kneels. PoseOf takes the measurements from the model; the judging methods only compare
 * the stored numbers with the limits below, so they need neither the scene nor the person.
 */
#include "apps/play/BodyPose.h"

#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "game/mission/Layers.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

namespace drive {
namespace {

constexpr float HighestLyingHips = 0.35f;
constexpr float HighestLyingChest = 0.4f;
constexpr float LeastLyingTilt = 60;
// Halfway between sitting, 90, and stretched out, 180.
constexpr float LeastLyingLegs = 135;
constexpr float HighestKneelingHips = 0.65f;
constexpr float MostUprightTilt = 20;

/// Scenery, and what can be shot to pieces, on which a body may come to rest.
constexpr engine::LayerMask Ground = engine::LayerMask{1} | engine::LayerMask{1} << Layers::Props;
constexpr float ProbeAbove = 1;
constexpr float ProbeLength = 6;

float AboveGround(engine::Vector3 point) {
    // The ray starts above the point, so a bone that has sunk a little into the ground still finds
    // the surface. It starts 1 above and is 6 long, so it reaches 5 below.
    const auto ground = engine::Physics::Raycast({point + engine::Up * ProbeAbove, -engine::Up}, ProbeLength, Ground);
    // Without ground in reach the height counts from world zero.
    return ground ? point.y - ground->point.y : point.y;
}

float DegreesBetween(engine::Vector3 a, engine::Vector3 b) {
    // Rounding can bring the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(engine::Dot(engine::Normalized(a), engine::Normalized(b)), -1.0f, 1.0f)) *
           engine::RadiansToDegrees;
}

engine::Vector3 PlaceOf(const engine::SceneObject& model, const std::string& bone) {
    const auto found = model.FindDescendant(bone);
    if (!found) throw std::runtime_error("the model has no bone " + bone);
    return found->Position();
}

}  // namespace

bool BodyPose::Lies() const {
    return hips <= HighestLyingHips && chest <= HighestLyingChest && backTilt >= LeastLyingTilt &&
           legsFromBack >= LeastLyingLegs;
}

bool BodyPose::KneelsUpright() const {
    return hips < HighestKneelingHips && backTilt < MostUprightTilt;
}

std::string BodyPose::Describe() const {
    return fmt::format(
        "hips {:.2f} and chest {:.2f} above the ground, the back {:.0f}° from upright, the thighs {:.0f}° "
        "from its line",
        hips, chest, backTilt, legsFromBack);
}

BodyPose PoseOf(const Person::Person& person) {
    const engine::SceneObject& model = person.Model()->Object();
    const engine::Vector3 hips = PlaceOf(model, "Hips"), back = PlaceOf(model, "Neck") - hips;
    float legs = 0;
    // The thigh's line runs from hip to knee, against the line of the back, so a straight body
    // gives 180. Each leg adds half its angle: 170 and 100 make 135, which just passes as lying.
    for (const std::string side : {"Right", "Left"})
        legs += DegreesBetween(back, PlaceOf(model, side + "Shin") - PlaceOf(model, side + "Thigh")) / 2;
    return {.hips = AboveGround(hips),
            .chest = AboveGround(PlaceOf(model, "Chest")),
            .backTilt = DegreesBetween(back, engine::Up),
            .legsFromBack = legs};
}

}  // namespace drive
