/*
 * Names the kinds of powerup that a level can recommend.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Player::Powerup {

NAMED_ENUM(Powerups, Precision, Spotter, SlowMo, None);

}  // namespace Player::Powerup
