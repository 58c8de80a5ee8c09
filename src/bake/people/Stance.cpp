/*
 * Edits a stance from a recipe and exposes its values as a flat list of numbers. Change overwrites
 * only what the recipe names, since each current value serves as the default, so changes can be
 * layered. A new field needs a place both there and in Numbers.
 */
#include "bake/people/Stance.h"

namespace bake {

namespace {

void ChangeSide(const Recipe& changes, Stance::Side& side) {
    changes.AllowOnly({"hand", "elbow", "wrist", "aim", "aimed", "curl", "swing", "foot", "footTurn", "roll"});
    side.hand = changes.Vec3("hand", side.hand);
    side.elbow = changes.Vec3("elbow", side.elbow);
    side.wrist = changes.Vec3("wrist", side.wrist);
    side.aim = changes.Vec3("aim", side.aim);
    side.aimed = changes.Float("aimed", side.aimed);
    side.curl = changes.Float("curl", side.curl);
    side.swing = changes.Float("swing", side.swing);
    side.foot = changes.Vec3("foot", side.foot);
    side.footTurn = changes.Vec3("footTurn", side.footTurn);
    side.roll = changes.Float("roll", side.roll);
}

}  // namespace

void Stance::Change(const Recipe& changes) {
    changes.AllowOnly({"time", "hips", "hipsTurn", "torso", "head", "arms", "both", "right", "left"});
    hips = changes.Vec3("hips", hips);
    hipsTurn = changes.Vec3("hipsTurn", hipsTurn);
    torso = changes.Vec3("torso", torso);
    head = changes.Vec3("head", head);
    arms = changes.Vec3("arms", arms);
    // Goes before the single sides, so that "right" or "left" can refine what "both" has set.
    for (Side& side : sides) {
        if (changes.Has("both")) ChangeSide(changes["both"], side);
    }
    if (changes.Has("right")) ChangeSide(changes["right"], sides[0]);
    if (changes.Has("left")) ChangeSide(changes["left"], sides[1]);
}

// Gives 59 pointers in a fixed order, so the same index means the same value in two stances. They
// point into this stance and are valid only while it stays in place.
std::vector<float*> Stance::Numbers() {
    std::vector<float*> numbers;
    std::vector<glm::vec3*> vectors{&hips, &hipsTurn, &torso, &head, &arms};
    for (Side& side : sides) {
        vectors.insert(vectors.end(), {&side.hand, &side.elbow, &side.wrist, &side.aim, &side.foot, &side.footTurn});
        numbers.insert(numbers.end(), {&side.aimed, &side.curl, &side.swing, &side.roll});
    }
    for (glm::vec3* vector : vectors) numbers.insert(numbers.end(), {&vector->x, &vector->y, &vector->z});
    return numbers;
}

}  // namespace bake
