#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace bake {

/// The authored files, named by their paths from the assets folder. Each is read once, so that a build sees one
/// version of a file that is edited while it runs.
class Sources {
public:
    struct File {
        std::optional<std::string> bytes;
        /// Empty for a file that does not exist.
        std::string digest;
    };

    explicit Sources(std::filesystem::path assets) : _assets(std::move(assets)) {}

    const File& Get(const std::string& name);

private:
    std::filesystem::path _assets;
    std::mutex _mutex;
    std::map<std::string, File> _files;
};

}  // namespace bake
