#pragma once

#include <string_view>

#include "bake/model/Model.h"

namespace bake {

/// Reads back what `EncodeGlb` wrote, as far as a picture needs it. Throws `BakeError` on anything else.
Model DecodeGlb(std::string_view bytes);

}  // namespace bake
