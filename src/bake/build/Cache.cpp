/*
 * Keeps bytes filed under their own digest and, for each work key, a list of outcomes that point
 * to such bytes. Recall returns the first listed outcome that still holds; otherwise it does the
 * work under a file lock and puts the new outcome in front.
 */
#include "bake/build/Cache.h"

#include "bake/build/Disk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Outcome, inputs, outputs)

namespace {

/// One key has several outcomes when checkouts with different inputs share the cache.
constexpr size_t OutcomesPerKey = 24;

std::vector<Outcome> ReadOutcomes(const std::filesystem::path& path) {
    try {
        return nlohmann::json::parse(ReadWholeFile(path).value_or("[]")).get<std::vector<Outcome>>();
    } catch (const nlohmann::json::exception&) {
        // An unreadable list counts as empty, which costs no more than doing the work again.
        return {};
    }
}

}  // namespace

Outcome Cache::Recall(std::string_view key, const DigestInput& digestInput,
                      const std::function<Outcome()>& work) const {
    const std::string digest = DigestOf(key);
    const std::filesystem::path path = PathOf("outcomes", digest);
    const auto isCurrent = [&](const Outcome& outcome) { return IsCurrent(outcome, digestInput); };

    std::vector<Outcome> outcomes = ReadOutcomes(path);
    if (const auto found = std::ranges::find_if(outcomes, isCurrent); found != outcomes.end()) return *found;

    const FileLock lock(PathOf("locks", digest));
    // Whoever held the lock may just have finished this very work, so the list is read again
    // before starting.
    outcomes = ReadOutcomes(path);
    if (const auto found = std::ranges::find_if(outcomes, isCurrent); found != outcomes.end()) return *found;

    outcomes.insert(outcomes.begin(), work());
    // The newest outcome is in front, so a 25th pushes out the one at the end.
    outcomes.resize(std::min(outcomes.size(), OutcomesPerKey));
    ReplaceFile(path, nlohmann::json(outcomes).dump());
    return outcomes.front();
}

std::string Cache::Store(std::string_view bytes) const {
    std::string digest = DigestOf(bytes);
    // The name follows from the bytes, so a file that exists needs no second writing.
    if (const std::filesystem::path path = PathOf("files", digest); !std::filesystem::exists(path))
        ReplaceFile(path, bytes);
    return digest;
}

std::string Cache::Load(const std::string& digest) const {
    const std::filesystem::path path = PathOf("files", digest);
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes || DigestOf(*bytes) != digest) {
        // With the file gone, IsCurrent turns down the outcomes that name it, and the next build
        // makes it anew.
        std::filesystem::remove(path);
        throw std::runtime_error(fmt::format("{} was damaged and has been removed; bake again", path.string()));
    }
    return std::move(*bytes);
}

std::filesystem::path Cache::PathOf(std::string_view shelf, const std::string& digest) const {
    // A digest "ab12..." on the shelf "files" lies at files/ab/ab12...
    return _folder / shelf / digest.substr(0, 2) / digest;
}

bool Cache::IsCurrent(const Outcome& outcome, const DigestInput& digestInput) const {
    const auto unchanged = [&](const auto& input) { return digestInput(input.first) == input.second; };
    // Looks only for the file's presence; Load is what checks its bytes.
    const auto kept = [&](const auto& output) { return std::filesystem::exists(PathOf("files", output.second)); };
    return std::ranges::all_of(outcome.inputs, unchanged) && std::ranges::all_of(outcome.outputs, kept);
}

}  // namespace bake
