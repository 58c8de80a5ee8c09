#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentSource;
}

/// One bundle of a list.
struct ABInfoVO {
    int id = 0;
    std::string name;
    /// The sum of its bytes.
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::vector<int> dep;
    /// Null until it is loaded.
    std::shared_ptr<const engine::ContentSource> bundle;
};

/// A bundle list: the version, then "size,crc,name[,id;id]" for each bundle, on lines that end in CR LF.
struct ABInfoData {
    /// Nothing for a text that cannot be read, a dependency that is not listed, or a name that would lead out of the
    /// download folder.
    static std::optional<ABInfoData> Parse(std::string_view text);

    int Count() const { return static_cast<int>(infoList.size()); }
    ABInfoVO& Item(int index) { return infoList.at(index); }
    /// By name in any case; null when it is not listed.
    ABInfoVO* TryGetValue(std::string_view key);

    std::uint64_t version = 0;
    std::vector<ABInfoVO> infoList;
    /// Positions in the list by lower-case name; the first of two entries of one name keeps it.
    std::map<std::string, int, std::less<>> infoDic;
    /// The text, line by line.
    std::vector<std::string> allLine;
};

/// The envelope in which the server keeps every file: LZMA data with each byte inverted, then the sum of those bytes
/// in eight more, lowest first.
namespace ABEnvelope {

std::uint64_t SumOf(std::string_view bytes);
/// The file without its sum; empty when it is too short to hold one.
std::string_view PayloadOf(std::string_view file);
std::string Pack(std::string_view content);
/// Nothing when the sum is wrong or the data does not unpack.
std::optional<std::string> Unpack(std::string_view file);

}  // namespace ABEnvelope
