/*
 * Decodes sections of a cached JSON document on request and maintains a clock based on the
 * server's time. The document is parsed once, at the first Decode, and GetMutable keeps the
 * resulting records. Separately, OnFrame and a return from pause call Download, which checks the
 * connection, reads the time if none is held and then raises ServerDateTimeUpdated.
 */
#include "game/app/config/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/sdk/USDKUtils.h"

namespace {

constexpr double kSecondsBetweenRefreshes = 900;

engine::Json ReadCachedDocument() {
    const engine::Preferences& preferences = engine::Preferences::Get();
    const std::string build = App::BuildNumber();
    const std::string text = preferences.GetString(RemoteConfig::CacheDataKey);
    // A document cached by another build is passed over, as its sections may not fit this build's
    // records.
    if (text.empty() || build.empty() || preferences.GetString(RemoteConfig::CacheVersionKey) != build) return {};
    try {
        return engine::Json::Parse(text);
    } catch (const engine::JsonError& error) {
        engine::Log::Error("The remote configuration is ignored: {}", error.what());
        return {};
    }
}

}  // namespace

REGISTER_TYPE(RemoteConfig);

engine::Ref<RemoteConfig> RemoteConfig::Current() {
    return App::Instance() ? App::GetRemoteConfig() : nullptr;
}

// A missing section counts as success and leaves the record's defaults. After a failure the record
// may be half filled, so GetMutable discards it and makes a fresh one.
bool RemoteConfig::Decode(const std::string& section, void* record, const engine::ErasedCodec& codec) {
    if (!_data) _data = ReadCachedDocument();
    const engine::Json* source = _data->Find(section);
    try {
        if (source)
            engine::ReadValue(record, codec, *source, engine::UnknownKeys::Ignore, engine::EnumTexts::NamesOrNumbers);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("The remote configuration's section {} is ignored: {}", section, error.what());
        return false;
    }
}

std::optional<engine::DateTime> RemoteConfig::ServerDateTime() const {
    if (!_serverDateTime) return std::nullopt;
    // A time read at real second 100 and asked for at 160 is moved on by 60 seconds.
    return _serverDateTime->AddSeconds(engine::Time::RealNow() - _serverDateTimeReadAt);
}

void RemoteConfig::OnFrame() {
    _secondsToFirstRefresh -= engine::Time::UnscaledDelta();
    if (!_serverDateTime || engine::Time::RealNow() - _downloadTime > kSecondsBetweenRefreshes) Download();
}

void RemoteConfig::OnApplicationPause(bool paused) {
    if (!paused) Download();
}

void RemoteConfig::Download() {
    // Holds back the first second, for calls from OnApplicationPause too.
    if (_secondsToFirstRefresh > 0) return;
    _downloadTime = engine::Time::RealNow();
    _hasInternetConnection = USDKUtils::UCommon::IsHaveInternet();
    engine::Log::Error("联网   {}", engine::ToText(_hasInternetConnection));
    if (_hasInternetConnection && !_serverDateTime) ReadServerTime();
    ServerDateTimeUpdated();
}

void RemoteConfig::ReadServerTime() {
    const engine::DateTime deviceTime = engine::DateTime::Now();
    std::string text = USDKUtils::UServerData::GetServerParamS(ServerTimeParameter, NoServerTime);
    _serverDateTimeReadAt = engine::Time::RealNow();
    engine::Log::Error("时间   {}", text);
    if (text == NoServerTime)
        text = USDKUtils::UServerData::GetServerParamS(ServerTimeParameter, deviceTime.ToString());
    // Unreadable text falls back to the device's time, so a value is held from here on and
    // Download does not ask again.
    _serverDateTime = engine::DateTime::TryParse(text).value_or(deviceTime);
}
