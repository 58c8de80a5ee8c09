#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/DateTime.h"
#include "engine/scene/Reflect.h"

/// Hands each feature its record from the cached configuration document (docs/remote-config.md), and keeps the
/// server's time.
class RemoteConfig : public engine::Component {
public:
    /// Plain preferences. The document counts only when its version is this build's number.
    static constexpr std::string_view CacheVersionKey = "RemoteConfig.CacheVersion";
    static constexpr std::string_view CacheDataKey = "RemoteConfig.CacheData";
    /// The server parameter that holds the time, and what it reads as when the server gave none.
    static constexpr const char* ServerTimeParameter = "datetimes";
    static constexpr const char* NoServerTime = "NOTIME";

    /// Nothing raises it.
    engine::Event<> Changed;
    /// At the end of every refresh, with or without a server time.
    engine::Event<> ServerDateTimeUpdated;

    /// `T` is a record with a `Reflect`. A missing or undecodable section gives its defaults. The record stays the
    /// same object for as long as the application object lives.
    template <class T>
    static const T& Get(const std::string& section) {
        return GetMutable<T>(section);
    }
    /// As Get, but the record's own `T::Default` while there is no configuration to read.
    template <class T>
    static const T& GetOrDefault(const std::string& section) {
        return Current() ? Get<T>(section) : T::Default;
    }
    /// As GetMutable, but a copy of `T::Default` while there is no configuration to read.
    template <class T>
    static T& GetMutableOrDefault(const std::string& section) {
        static T fallback;
        return Current() ? GetMutable<T>(section) : (fallback = T::Default);
    }
    /// The same record, for a feature that switches itself off in it for the rest of the run.
    template <class T>
    static T& GetMutable(const std::string& section) {
        static T defaults{};
        const engine::Ref<RemoteConfig> config = Current();
        if (!config) return defaults = T{};
        std::shared_ptr<void>& record = config->_objectCache[{section, typeid(T)}];
        if (!record) {
            T decoded{};
            const bool isSound = config->Decode(section, &decoded, engine::coding::Erased<T>);
            record = isSound ? std::make_shared<T>(std::move(decoded)) : std::make_shared<T>();
        }
        return *static_cast<T*>(record.get());
    }

    bool HasInternetConnection() const { return _hasInternetConnection; }
    /// A refresh has run, so the server's time has come if there was one to be had.
    bool HasRefreshed() const { return _downloadTime > 0; }
    /// Read once in a run and carried forward by real time, so the device's clock cannot move it.
    std::optional<engine::DateTime> ServerDateTime() const;

protected:
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    static engine::Ref<RemoteConfig> Current();

    bool Decode(const std::string& section, void* record, const engine::ErasedCodec& codec);
    void Download();
    void ReadServerTime();

    /// Read on first use, since the game loads before this component wakes.
    std::optional<engine::Json> _data;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _objectCache;
    double _downloadTime = 0;
    bool _hasInternetConnection = false;
    std::optional<engine::DateTime> _serverDateTime;
    double _serverDateTimeReadAt = 0;
    float _secondsToFirstRefresh = 1;
};
