/*
 * Reads bundle lists and converts files to and from their envelope. Parse turns each line into an
 * entry whose id is its position, and accepts the list only when every dependency is in range.
 * Pack compresses, inverts and appends the sum; Unpack checks the sum first, then undoes the other
 * two in reverse.
 */
#include "game/tools/bundles/ABInfoData.h"

#include <algorithm>

#include "engine/core/Lzma.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/services/FileSystem.h"

namespace {

constexpr std::size_t kEnvelopeSumBytes = 8;

// Inverting twice restores the input, so Pack and Unpack share this.
std::string InvertedBytes(std::string bytes) {
    for (char& byte : bytes) byte = static_cast<char>(~byte);
    return bytes;
}

std::string EnvelopeTrailer(std::string_view payload) {
    std::string trailer;
    // A sum of 0x0102 becomes the bytes 02 01 and six zeros.
    for (std::uint64_t sum = ABEnvelope::SumOf(payload); trailer.size() < kEnvelopeSumBytes; sum >>= 8)
        trailer += static_cast<char>(sum);
    return trailer;
}

// A missing field throws std::out_of_range and a bad name std::invalid_argument; both are
// std::logic_error, which Parse catches to reject the whole list.
ABInfoVO ReadBundleLine(int id, const std::string& line) {
    const std::vector<std::string> fields = engine::text::Split(line, ',');
    ABInfoVO entry;
    entry.id = id;
    entry.size = static_cast<std::uint32_t>(engine::ParseLong(fields.at(0)));
    entry.crc = static_cast<std::uint32_t>(engine::ParseLong(fields.at(1)));
    entry.name = engine::text::ToLower(fields.at(2));
    if (!engine::path::StaysInside(entry.name)) throw std::invalid_argument("unsafe bundle name");
    for (const std::string& dependency :
         engine::text::Split(fields.size() > 3 ? fields[3] : "", ';', engine::text::SplitOptions::RemoveEmpty)) {
        entry.dep.push_back(engine::ParseInt(dependency));
    }
    return entry;
}

}  // namespace

std::optional<ABInfoData> ABInfoData::Parse(std::string_view text) {
    constexpr int kLongestSkippedLine = 7;
    ABInfoData list;
    list.allLine = engine::text::Split(text, "\r\n");
    try {
        list.version = std::stoull(list.allLine.front());
        for (auto line = list.allLine.begin() + 1; line != list.allLine.end(); ++line) {
            // Also passes over the empty piece after a final line break.
            if (engine::text::Length(*line) <= kLongestSkippedLine) continue;
            // Count() is read before the entry is added, so the id equals its index in infoList.
            list.infoList.push_back(ReadBundleLine(list.Count(), *line));
            list.infoDic.try_emplace(list.infoList.back().name, list.infoList.back().id);
        }
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    // A dependency may stand further down the list, so the ids are checked only after all lines
    // are read.
    const auto isListed = [&](int id) { return id >= 0 && id < list.Count(); };
    const bool complete = std::ranges::all_of(
        list.infoList, [&](const ABInfoVO& entry) { return std::ranges::all_of(entry.dep, isListed); });
    return complete ? std::optional(list) : std::nullopt;
}

ABInfoVO* ABInfoData::TryGetValue(std::string_view key) {
    const auto entry = infoDic.find(engine::text::ToLower(key));
    return entry == infoDic.end() ? nullptr : &infoList.at(entry->second);
}

namespace ABEnvelope {

std::uint64_t SumOf(std::string_view bytes) {
    std::uint64_t sum = 0;
    for (const char byte : bytes) sum += static_cast<unsigned char>(byte);
    return sum;
}

std::string Pack(std::string_view content) {
    const std::string payload = InvertedBytes(engine::Lzma::Compress(content));
    return payload + EnvelopeTrailer(payload);
}

std::string_view PayloadOf(std::string_view file) {
    // For a shorter file the unsigned subtraction would wrap around.
    return file.size() < kEnvelopeSumBytes ? std::string_view() : file.substr(0, file.size() - kEnvelopeSumBytes);
}

std::optional<std::string> Unpack(std::string_view file) {
    if (file.size() < kEnvelopeSumBytes) return std::nullopt;
    const std::string_view payload = PayloadOf(file);
    if (!file.ends_with(EnvelopeTrailer(payload))) return std::nullopt;
    return engine::Lzma::TryDecompress(InvertedBytes(std::string(payload)));
}

}  // namespace ABEnvelope
