/*
 * Spreads the props of each placement between two points and stands them one at a time, either in
 * the scenery's cell at that position or, if `distant`, merged into the far scenery. One Dice runs
 * through all draws of a placement, so a draw added or moved changes the props after it.
 */
#include "bake/city/kit/Furniture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake::city {

namespace {

void PlaceOne(const Recipe& placement, glm::vec3 position, Dice& dice, Scenery& scenery) {
    const Recipe choice = placement["prop"];
    const Prop& prop = scenery.FindProp(choice.IsList() ? Recipe(dice.Pick(choice.Items())) : choice);
    const float vary = placement.Float("vary", 0.0f);
    // Any `vary` above 0 also turns the prop freely; 0.2 scales it by 0.8 to 1.2.
    const float yaw = placement.Float("yaw", 0.0f) + (vary > 0.0f ? dice.Range(0.0f, 360.0f) : 0.0f);
    const glm::vec3 scale = placement.Vec3("scale", glm::vec3(1.0f)) * (1.0f + dice.Range(-vary, vary));
    const glm::mat4 matrix = glm::scale(Standing(position, yaw), scale);
    const Tints tints = placement.Has("tints") ? Palette(placement["tints"]).Roll(dice) : Tints();

    if (!placement.Bool("distant", false)) return scenery.Place(scenery.CellAt(position), prop, matrix, dice, tints);
    const Tints rolled = prop.palette.Roll(dice, tints);
    // Distant props keep just the shapes that show from afar, with their tints painted in.
    for (const PropShape& shape : prop.shapes) {
        if (shape.ShowsFar()) scenery.AddDistant(shape.Painted(rolled).Transform(matrix));
    }
}

}  // namespace

void PlaceFurniture(const Recipe& city, Scenery& scenery) {
    for (const Recipe& placement : city.Items("placements")) {
        const glm::vec3 from = placement.Vec3("at");
        const glm::vec3 span = placement.Vec3("to", from) - from;
        const int count = placement.Int("count", 1);
        // Seeded by its place, so that adding one placement leaves the others as they were.
        Dice dice(
            static_cast<uint64_t>(static_cast<int64_t>(from.x * 7919.0f + from.z * 31.0f) + placement.Int("seed", 0)));
        for (int i = 0; i < count; ++i) {
            // A row of 5 has shares 0, 0.25, 0.5, 0.75 and 1. For a count of 1, max keeps the
            // divisor at 1 and the prop stands at `at`.
            const glm::vec3 share = placement.Bool("strewn", false)
                                        ? glm::vec3{dice.Unit(), dice.Unit(), dice.Unit()}
                                        : glm::vec3(static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
            if (dice.Chance(placement.Float("chance", 1.0f))) PlaceOne(placement, from + span * share, dice, scenery);
        }
    }
}

}  // namespace bake::city
