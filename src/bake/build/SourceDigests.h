#pragma once

#include <string_view>

namespace bake {

/// A digest of the code in one folder under src/ ("bake/city") and in the folders of src/bake that it includes, as it
/// was when this program was built; empty for any other name. cmake/SourceDigests.cmake writes the definition.
std::string_view SourceDigest(std::string_view folder);

}  // namespace bake
