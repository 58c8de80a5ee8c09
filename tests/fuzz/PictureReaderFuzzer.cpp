// Any bytes, such as an icon that a server sends, must decode as a picture with the size that its header tells, or be
// refused with an error, without a crash.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Image image = engine::Image::Decode(bytes);
        const engine::Image::Size header = engine::Image::SizeOf(bytes);
        if (image.width != header.width || image.height != header.height ||
            image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
            std::abort();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
