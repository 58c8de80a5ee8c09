/*
 * Passes the game's statistics to three channels of the shared SDK state. Named events and the
 * store funnel go to the analysis channel, play, consume and page records to the event log, and
 * the sendFBEvent calls to the user channel. Nothing is stored or filtered at this level, so rules
 * such as sending an event once belong to the callers.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/sdk/QVNSDKState.h"

namespace QVNSDK {

void SendGPLog(const std::string& category, const std::string& action, const std::string& label) {
    State().analys->SendLog(category, action, label);
}

void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    // Leaves a trace of each stream event in the log, at error level although nothing has failed.
    engine::Log::Error("SendStreamEvent:{}, {}, {}", eventName, param, engine::ToText(newUserEvent));
    State().analys->SendStreamEvent(eventName, param, newUserEvent);
}

void SendViewCharges(const std::string& pageName, const std::vector<int>& ids) {
    // Ids that are not configured may be passed; the Java implementation drops them.
    State().analys->SendViewCharges(pageName, ids);
}

void SendCallCharge(const std::string& pageName, int chargeId) {
    State().analys->SendCallCharge(pageName, chargeId);
}

void SendChargeSuccess(const std::string& pageName, int chargeId) {
    State().analys->SendChargeSuccess(pageName, chargeId);
}

void SendStartGameLog() {
    // Takes no arguments because the log sender fills in the fixed values of a start record.
    State().log.SendStartGameLog();
}

void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection) {
    // `isWin` becomes the result 1 or 0, and distance and score lose their fraction on the way.
    State().log.SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    State().log.SendConsumeLog(isBuyItem, costCount, coinOrDiamondId, itemIdFor, consumePath);
}

void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    State().log.SendPageLog(isPage, from, to, mark);
}

void sendFBEvent(const std::string& name) {
    State().user->sendFBEvent(name);
}

// The three overloads differ in what goes with the name: nothing, a set of named texts, or one
// number.
void sendFBEvent(const std::string& name, const engine::OrderedMap<std::string, std::string>& values) {
    State().user->sendFBEvent(name, values);
}

void sendFBEvent(const std::string& name, double value) {
    State().user->sendFBEvent(name, value);
}

}  // namespace QVNSDK
