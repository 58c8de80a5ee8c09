#pragma once

#include <string>

#include "bake/model/Model.h"

namespace bake {

/// The bytes of a binary glTF file. A mesh is named after its node. Attributes that carry nothing are left out.
std::string EncodeGlb(const Model& model);

}  // namespace bake
