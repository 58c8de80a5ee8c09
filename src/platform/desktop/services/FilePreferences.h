#pragma once

#include <optional>

#include "engine/services/Preferences.h"

namespace platform {

/// Preferences kept in a JSON file. Each write replaces the file atomically and keeps the one before as a backup,
/// which is read when the file is missing or damaged.
class FilePreferences : public engine::Preferences {
public:
    explicit FilePreferences(std::string path);

protected:
    bool Store(const Entries& entries) override;

private:
    static std::optional<Entries> ReadFile(const std::string& path);

    std::string _path;
    /// A damaged file must not become the backup.
    bool _fileIsGood = false;
};

}  // namespace platform
