#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/Revision.h"

namespace engine {

/// The device's copies of one kind of data.
template <class Copy>
class GlCache {
public:
    /// Calls `refresh` with the copy when it is new or stale. A copy to `keep` stays for as long as its data lives,
    /// for data that cannot be copied again or that is drawn nearly always.
    template <class Refresh>
    Copy& Get(const Revision& revision, Refresh refresh, bool keep = false) {
        Entry& entry = _entries[revision.Identity().get()];
        entry.usedIn = _frame;
        if (entry.count != revision.Count()) {
            entry.identity = revision.Identity();
            entry.count = revision.Count();
            entry.kept = keep;
            refresh(entry.copy);
        } else if (keep) {
            entry.kept = true;
        }
        return entry.copy;
    }

    /// Whether `Get` would find the copy current.
    bool Holds(const Revision& revision) const {
        const auto found = _entries.find(revision.Identity().get());
        return found != _entries.end() && found->second.count == revision.Count();
    }

    /// Whether there is a copy of the data, current or stale.
    bool HoldsAny(const Revision& revision) const {
        const auto found = _entries.find(revision.Identity().get());
        return found != _entries.end() && found->second.identity.lock() == revision.Identity();
    }

    /// Calls `refresh` with the copy when there is one and it is stale, without counting the data as used.
    template <class Refresh>
    void RefreshIfHeld(const Revision& revision, Refresh refresh) {
        const auto found = _entries.find(revision.Identity().get());
        if (found == _entries.end() || found->second.identity.lock() != revision.Identity()) return;
        Entry& entry = found->second;
        if (entry.count == revision.Count()) return;
        entry.count = revision.Count();
        refresh(entry.copy);
    }

    /// Ends a frame, and frees the copies of data that is gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& item) { return item.second.identity.expired(); });
        ++_frame;
    }

    /// After a sweep, frees the copies that are not kept and that the frame it ended did not use: their data is
    /// still there, and is copied again should it be drawn again.
    void LeaveUnused() {
        std::erase_if(_entries,
                      [this](const auto& item) { return !item.second.kept && item.second.usedIn + 1 < _frame; });
    }

private:
    struct Entry {
        std::weak_ptr<uint32_t> identity;
        uint32_t count = 0;
        int usedIn = 0;
        bool kept = false;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> _entries;
    int _frame = 0;
};

}  // namespace engine
