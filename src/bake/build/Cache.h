#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Names of files, each with the digest of its bytes.
using Digests = std::map<std::string, std::string>;

/// What one piece of work read and wrote.
struct Outcome {
    Digests inputs;
    Digests outputs;
};

/// Remembers the outcome of work, and the files it wrote by their digests. Several builds may share one at once.
class Cache {
public:
    using DigestInput = std::function<std::string(const std::string& name)>;

    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// An earlier outcome for this key whose inputs are unchanged, or else that of doing the work now.
    /// Whoever asks for the same key meanwhile waits for the result.
    Outcome Recall(std::string_view key, const DigestInput& digestInput, const std::function<Outcome()>& work) const;

    /// Gives the digest to load the bytes by.
    std::string Store(std::string_view bytes) const;
    std::string Load(const std::string& digest) const;

private:
    std::filesystem::path PathOf(std::string_view shelf, const std::string& digest) const;
    bool IsCurrent(const Outcome& outcome, const DigestInput& digestInput) const;

    std::filesystem::path _folder;
};

}  // namespace bake
