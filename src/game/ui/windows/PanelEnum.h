#pragma once

#include "engine/core/Enum.h"

/// A window's layer in the canvas panel stack.
NAMED_ENUM(PanelEnum, Base, Pop, Top);
