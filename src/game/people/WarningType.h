#pragma once

#include "engine/core/Enum.h"

/// Why a target is on its guard, as the HUD shows it.
NAMED_ENUM(WarningType, None, CautionRunning, CautionMissed, CautionBody, CautionKill, CautionDamage, Spotted);
