#pragma once

#include "bake/frame/Recipe.h"
#include "bake/sculpt/Patchwork.h"

namespace bake {

/// A side view in z and y, given a width along x and rounded edges: a stock, a receiver, a briefcase.
/// Its two flanks share one chart. See docs/content/sculpting.md.
Patchwork BuildSlab(const Recipe& shape);

}  // namespace bake
