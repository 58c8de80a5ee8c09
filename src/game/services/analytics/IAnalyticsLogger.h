/*
 * Abstracts session control, events, purchases and user attributes behind one interface, so that
 * callers need not know which client receives them. Event parameters and attributes both travel as
 * text tables.
 */
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

/// An event's parameters, each as its text.
using AnalyticsTable = engine::OrderedMap<std::string, std::string>;

/// Delivers analytics events to a client.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void EndSession() = 0;
    virtual void EndTimedEvent(const std::string& eventId) = 0;
    // An implementation may refuse `timed`: OrvelleAnalyticsLogger throws std::logic_error when it
    // is true.
    virtual void LogEvent(const std::string& eventId, bool timed) = 0;
    virtual void LogEvent(const std::string& eventId, const AnalyticsTable& parameters, bool timed) = 0;
    virtual void PauseSession() = 0;
    virtual void PurchaseItemWithValue(const std::string& itemId, const std::string& value,
                                       const std::string& currencyCode) = 0;
    virtual void ResumeSession() = 0;
    virtual void SetUserAttributes(const AnalyticsTable& attributes) = 0;
    virtual void StartSession(const std::string& apiKey, bool isFirstSession) = 0;
    virtual bool IsSmart() const = 0;
};
