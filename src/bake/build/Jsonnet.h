#pragma once

#include "bake/build/Cache.h"
#include "bake/build/Sources.h"

namespace bake {

/// Evaluates a source to JSON. An import is looked for beside the importing file, then in lib/, then in the assets
/// folder itself; every place looked at is added to `inputs`.
std::string EvaluateJsonnet(const std::string& name, Sources& sources, Digests& inputs);

}  // namespace bake
