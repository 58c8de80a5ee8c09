#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/scene/ContentSource.h"

struct zip;
struct zip_stat;

namespace engine {

/// The files in a zip archive, read as they are asked for.
class ZipContent : public ContentSource {
public:
    /// Throws when it is no archive, or an entry's name would lead out of the content folder.
    explicit ZipContent(const std::string& path);

    /// Whether those bytes are such an archive and every entry matches its checksum.
    static bool IsSound(std::string_view bytes);

    std::vector<std::string> Files() const override { return _files; }
    std::string Read(const std::string& file) const override;

private:
    explicit ZipContent(zip* archive);
    std::string ReadLargeAndStored(const std::string& file, const zip_stat& facts) const;

    std::unique_ptr<zip, void (*)(zip*)> _archive;
    /// The archive reads from one position: a file may be read ahead on another thread.
    mutable std::mutex _reading;
    std::vector<std::string> _files;
};

}  // namespace engine
