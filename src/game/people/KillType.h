#pragma once

#include "engine/core/Enum.h"

/// The hit zone of a shot.
NAMED_ENUM(KillType, Body, Head, Heart);
