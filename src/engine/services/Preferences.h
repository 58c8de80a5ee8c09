#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

/// The key-value store for small settings and counters. This form lives in memory; a platform makes it last.
///
/// A key holds one value of one type. Reading it as another type gives the fallback.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const Entries& All() const { return _entries; }

    /// Asks for the store to be written. Cheap: all requests of a frame become one write at its end.
    void Save() { _saveRequested = true; }
    /// For the host, once a frame: writes when Save was called and something has changed.
    void CommitIfRequested();
    /// For the host, on pause and quit: writes when something has changed.
    void Commit();

protected:
    void Restore(Entries entries) { _entries = std::move(entries); }
    /// Returns false when the entries could not be stored; they are then offered again at the next commit.
    virtual bool Store(const Entries& /*entries*/) { return true; }

private:
    void Set(std::string_view key, Value value);
    template <class T>
    T Read(std::string_view key, T fallback) const;

    Entries _entries;
    bool _changed = false;
    bool _saveRequested = false;
};

}  // namespace engine
