#pragma once

#include <functional>

#include "bake/frame/Recipe.h"
#include "bake/sculpt/Patchwork.h"

namespace bake {

/// Gives the joint number of the bone that a recipe names.
using JointFinder = std::function<int(const std::string& bone, const Recipe& where)>;

/// A skin drawn over a row of rounded cross-sections: a limb, a head, a barrel. See docs/content/sculpting.md.
Patchwork BuildLoft(const Recipe& shape, const JointFinder& findJoint);

}  // namespace bake
