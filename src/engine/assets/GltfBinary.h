#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A binary glTF file whose first buffer, the file's binary chunk, is to be read where it lies: the glTF library
/// would copy it whole, which for a city's scenery is tens of MiB.
struct GltfInPlace {
    /// The file's JSON, in which that buffer is a stand-in of one byte.
    std::string json;
    std::span<const unsigned char> firstBuffer;
};

/// None when the bytes are not such a file, or when that buffer is more than the accessors' to read, as when a
/// picture lies in it: the library then reads the file as it is, and says what is wrong with it.
std::optional<GltfInPlace> SplitGltfBinary(std::string_view bytes);

}  // namespace engine
