/*
 * Reads an asset on its first request and keeps it, missing ones included.
 */
#include "bake/build/Sources.h"

#include "bake/build/Disk.h"

namespace bake {

const Sources::File& Sources::Get(const std::string& name) {
    // Held through the read, so simultaneous requests cannot read twice.
    const std::scoped_lock lock(_mutex);
    if (const auto known = _files.find(name); known != _files.end()) return known->second;
    File file;
    file.bytes = ReadWholeFile(_assets / name);
    if (file.bytes) file.digest = DigestOf(*file.bytes);
    return _files[name] = std::move(file);
}

}  // namespace bake
