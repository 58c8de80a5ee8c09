#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "bake/frame/Recipe.h"

namespace bake {

/// A pose as an animator thinks of it: where the hips, hands and feet are, rather than how each bone is turned.
///
/// Turns are pitch, yaw and roll in degrees. Both sides are described as if they were the right one, so x is outwards.
struct Stance {
    struct Side {
        glm::vec3 hand;      ///< The wrist, carried along by the chest.
        glm::vec3 elbow;     ///< The way the elbow points.
        glm::vec3 wrist;     ///< The hand's turn on the forearm.
        glm::vec3 aim;       ///< The turn of what the hand holds, from pointing ahead.
        float aimed = 0.0f;  ///< How far `aim` takes over from `wrist`.
        float curl = 0.0f;   ///< Of the fingers, in degrees.
        float swing = 0.0f;  ///< How freely the arm swings in a gait.
        glm::vec3 foot;      ///< The ankle, were the foot not rolled.
        glm::vec3 footTurn;
        float roll = 0.0f;  ///< Onto the ball of the foot, or back onto the heel when negative.
    };

    glm::vec3 hips;  ///< From where they are at rest.
    glm::vec3 hipsTurn, torso, head;
    glm::vec3 arms;             ///< Turns both hands about the chest.
    std::array<Side, 2> sides;  ///< Right, then left.

    /// Takes over what the recipe gives, and keeps the rest.
    void Change(const Recipe& changes);

    /// Every number of the stance, always in the same order.
    std::vector<float*> Numbers();
};

}  // namespace bake
