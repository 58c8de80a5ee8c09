// Any preference file, damaged or not, must read without a crash, and what it gives must keep its types.
#include <cstdint>
#include <cstdlib>

#include "platform/desktop/services/FilePreferences.h"
#include "tests/fuzz/OneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OneFile::Holding("preferences.json", {reinterpret_cast<const char*>(data), size});
    const platform::FilePreferences preferences("preferences.json");
    for (const auto& [key, value] : preferences.All()) {
        if (std::holds_alternative<int>(value) && preferences.GetInt(key, -1) != std::get<int>(value)) std::abort();
        if (std::holds_alternative<std::string>(value) && preferences.GetString(key) != std::get<std::string>(value)) {
            std::abort();
        }
    }
    return 0;
}
