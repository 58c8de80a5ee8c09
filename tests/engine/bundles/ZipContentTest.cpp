#include "engine/bundles/ZipContent.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/ZipBytes.h"

namespace {

using namespace engine;

class ZipContentTest : public testing::Test {
protected:
    ~ZipContentTest() override { std::filesystem::remove(path); }

    ZipContent Written(const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return ZipContent(path);
    }

    /// Large enough to be read whole and checked on several threads, and of a length that no piece divides.
    static std::string Large() {
        std::string bytes(size_t{9} << 20 | 12345, '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 >> 8);
        return bytes;
    }

    // Tests run in processes of their own, side by side, whose objects may well lie at the same addresses.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kelvora-zip-" + std::to_string(getpid()) + ".zip")).string();
};

TEST_F(ZipContentTest, AStoredEntryOfAnySizeReadsAsItWasWritten) {
    const std::string large = Large();
    const ZipContent content = Written(test::ZipBytes({{"Large.glb", large}, {"Small.json", "{}"}}));
    EXPECT_TRUE(content.Read("Large.glb") == large);
    EXPECT_EQ(content.Read("Small.json"), "{}");
    EXPECT_TRUE(ZipContent::IsSound(test::ZipBytes({{"Large.glb", large}})));
}

TEST_F(ZipContentTest, AChangedByteInAnEntryOfAnySizeFailsItsRead) {
    for (const std::string& bytes : {Large(), std::string("{\"sizes\": [1, 2, 3]}")}) {
        std::string zip = test::ZipBytes({{"Entry", bytes}});
        zip[zip.find(bytes) + bytes.size() - 3] ^= 1;
        const ZipContent content = Written(zip);
        EXPECT_THROW(content.Read("Entry"), std::runtime_error) << bytes.size();
        EXPECT_FALSE(ZipContent::IsSound(zip));
    }
}

}  // namespace
