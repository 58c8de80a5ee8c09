/*
 * Edits go into a sorted map and raise a changed flag, and a commit calls Store only when that
 * flag is up.
 */
#include "engine/services/Preferences.h"

namespace engine {

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
    const auto entry = _entries.find(key);
    const T* value = entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = _entries.find(key);
    // Setting 3 over 3 marks nothing, but 3.0f over the int 3 is another variant alternative, so
    // it replaces the entry.
    if (entry != _entries.end() && entry->second == value) return;
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    // The |= keeps an earlier unsaved change when the key is absent.
    _changed |= _entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_entries.empty();
    _entries.clear();
}

void Preferences::CommitIfRequested() {
    if (_saveRequested) Commit();
}

void Preferences::Commit() {
    _saveRequested = false;
    // A failed Store leaves the flag up. The request is already cleared, so CommitIfRequested
    // retries only after another Save.
    if (_changed) _changed = !Store(_entries);
}

}  // namespace engine
