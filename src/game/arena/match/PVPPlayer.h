#pragma once

#include "game/arena/match/PVPManBase.h"

// TODO(#15)
class PVPPlayer : public PVPManBase {};
