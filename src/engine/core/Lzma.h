#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The classic ".lzma" stream: five bytes of properties, the unpacked size, then the data.
namespace engine::Lzma {

std::string Compress(std::string_view bytes);
/// Nothing for a stream that is damaged or cut short, or that unpacks to more than a gigabyte.
std::optional<std::string> TryDecompress(std::string_view stream);

}  // namespace engine::Lzma
