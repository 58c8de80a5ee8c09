/*
 * Turns logger calls into named method calls on a Java client object. StartSession looks the
 * client up and keeps it in a static handle, so all instances share one session, and calls made
 * before that are dropped in Send. Event parameters are copied into a Java map on the way.
 */
#include "game/services/analytics/OrvelleAnalyticsLogger.h"

#include "engine/core/NumberText.h"
#include "game/tools/UDataSupport.h"

namespace {

engine::JavaMap HashMapFromDictionary(const AnalyticsTable& table) {
    engine::JavaMap map;
    for (const auto& [key, value] : table) {
        // Entries with an empty key or an empty value are left out, so the map can be smaller than
        // the table.
        if (!key.empty() && !value.empty()) map[key] = value;
    }
    return map;
}

void RefuseTimedEvent(bool timed) {
    if (timed) throw std::logic_error("timed analytics events are not supported");
}

}  // namespace

void OrvelleAnalyticsLogger::Send(const std::string& method, const engine::JavaArgs& args) {
    if (_client) _client->Invoke(method, args);
}

void OrvelleAnalyticsLogger::StartSession(const std::string& /*apiKey*/, bool isFirstSession) {
    engine::JavaBridge& java = engine::JavaBridge::Get();
    // The handle must be set before "init" goes out, because Send does nothing while it is empty.
    _client = java.FindClass(std::string(UConstants::PKG_PATH) + "analytics.Client");
    Send("init", {java.CurrentActivity(), isFirstSession});
}

void OrvelleAnalyticsLogger::EndTimedEvent(const std::string& /*eventId*/) {
    RefuseTimedEvent(true);
}

void OrvelleAnalyticsLogger::LogEvent(const std::string& eventId, bool timed) {
    // Checked first, so a timed event throws before anything is sent, even when no session has
    // been started.
    RefuseTimedEvent(timed);
    Send("tagEvent", {eventId});
}

void OrvelleAnalyticsLogger::LogEvent(const std::string& eventId, const AnalyticsTable& parameters, bool timed) {
    RefuseTimedEvent(timed);
    Send("tagEvent", {eventId, HashMapFromDictionary(parameters)});
}

void OrvelleAnalyticsLogger::PurchaseItemWithValue(const std::string& itemId, const std::string& value,
                                                   const std::string& currencyCode) {
    const engine::JavaMap purchase = HashMapFromDictionary({{"i", itemId}, {"lc", currencyCode}, {"v", value}});
    // The monostate fills the third position so that the number lands in the fourth. A value of
    // "250" arrives as 250, and text that does not parse arrives as 0, while the map keeps the
    // original text under "v".
    Send("tagEvent", {"iap", purchase, std::monostate(), engine::TryParseLong(value).value_or(0)});
}

void OrvelleAnalyticsLogger::SetUserAttributes(const AnalyticsTable& attributes) {
    for (const auto& [key, value] : attributes) Send("setValueForIdentifier", {key, value});
}
