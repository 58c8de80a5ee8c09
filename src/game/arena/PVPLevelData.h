#pragma once

#include "game/content/levels/NormalLevelData.h"

/// The level of an arena match.
// TODO(#15)
class PVPLevelData : public NormalLevelData {};
