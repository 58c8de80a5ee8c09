// Any downloaded bundle, damaged or not, must open or be refused with an error, never crash; every file it lists must
// read or be refused likewise.
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "engine/bundles/ZipContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "bundle-fuzz-" + std::to_string(getpid()) + ".zip";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    try {
        const engine::ZipContent bundle(path);
        for (const std::string& file : bundle.Files()) {
            try {
                engine::ZipContent::IsSound(bundle.Read(file));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
