#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/Revision.h"

namespace engine {

/// The device's copies of one kind of data.
template <class Copy>
class GlCache {
public:
    /// Calls `refresh` with the copy when it is new or stale.
    template <class Refresh>
    Copy& Get(const Revision& revision, Refresh refresh) {
        Entry& entry = _entries[revision.Identity().get()];
        if (entry.count != revision.Count()) {
            entry.identity = revision.Identity();
            entry.count = revision.Count();
            refresh(entry.copy);
        }
        return entry.copy;
    }

    /// Frees the copies of data that is gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& item) { return item.second.identity.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<uint32_t> identity;
        uint32_t count = 0;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> _entries;
};

}  // namespace engine
