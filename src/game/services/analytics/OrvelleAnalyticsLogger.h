#pragma once

#include "engine/services/JavaBridge.h"
#include "game/services/analytics/IAnalyticsLogger.h"

/// The logger over the analytics client's Java class. Until a session has been started it sends nothing.
/// The client has no timed events: asking for one throws std::logic_error.
class OrvelleAnalyticsLogger : public IAnalyticsLogger {
public:
    void EndSession() override { Send("close"); }
    void EndTimedEvent(const std::string& eventId) override;
    void LogEvent(const std::string& eventId, bool timed) override;
    void LogEvent(const std::string& eventId, const AnalyticsTable& parameters, bool timed) override;
    void PauseSession() override { Send("close"); }
    void PurchaseItemWithValue(const std::string& itemId, const std::string& value,
                               const std::string& currencyCode) override;
    void ResumeSession() override { Send("open"); }
    void SetUserAttributes(const AnalyticsTable& attributes) override;
    /// The client has its key built in, so `apiKey` goes nowhere.
    void StartSession(const std::string& apiKey, bool isFirstSession) override;
    bool IsSmart() const override { return false; }

    /// A copy whose every value is text; the tables here hold nothing else.
    static AnalyticsTable ConvertDictionary(const AnalyticsTable& table) { return table; }

    // What the client's native library offers on the other platform; nothing here.
    static void startAnalyticsSession(const std::string& /*apiKey*/, bool /*isFirstSession*/) {}
    static void endAnalyticsSession() {}
    static void pauseAnalyticsSession() {}
    static void resumeAnalyticsSession() {}
    static void sendAnalyticsEvent(const std::string& /*eventId*/, const AnalyticsTable& /*parameters*/) {}
    static void setUserAttributes(const AnalyticsTable& /*attributes*/) {}
    static void purchaseItemWithValue(const std::string& /*itemId*/, const std::string& /*value*/,
                                      const std::string& /*currencyCode*/) {}
    static bool isAnalyticsSmart() { return false; }

private:
    static void Send(const std::string& method, const engine::JavaArgs& args = {});

    static inline engine::JavaHandle _client;
};
