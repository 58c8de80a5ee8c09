/*
 * Reports the player's progress to the analytics calls of QVNSDK. The public functions choose an
 * event name and pass it to one of three helpers: for plain milestones, for milestones sent once,
 * and for level events. The once-only kind relies on tags kept in the preferences, so it holds
 * across launches.
 */
#include "game/sdk/GameEvents.h"

#include "engine/services/Preferences.h"
#include "game/sdk/QVNSDK.h"

namespace GameEvents {
namespace {

void SendMilestone(const std::string& name) {
    QVNSDK::SendStreamEvent(name, "", false);
    QVNSDK::sendFBEvent(name);
}

void SendMilestoneOnce(const std::string& name) {
    if (isTagSend(name)) return;
    // The tag is saved before the sending, so a later call is turned away whatever becomes of the
    // event.
    setTagSend(name);
    SendMilestone(name);
}

void SendLevelEvent(const std::string& name, int level) {
    constexpr int kLastMarketedLevel = 99;
    QVNSDK::SendStreamEvent(name, fmt::format("lv_{}", level), false);
    // Here the level is part of the name, while the stream event carries it as a value: level 12
    // gives "zLevelStart" with "lv_12" and "zLevelStart_12". Level 99 still goes to both, level
    // 100 to the stream alone.
    if (level <= kLastMarketedLevel) QVNSDK::sendFBEvent(fmt::format("{}_{}", name, level));
}

}  // namespace

void sendEnterMainPage() {
    SendMilestoneOnce("FirstLoginScreen");
}

void sendEnterLevelPage() {
    SendMilestoneOnce("FirstLoginLevel");
}

void sendEnterRolePage() {
    SendMilestoneOnce("FirstLoginRole");
}

void sendStartTutorial() {
    SendMilestone("StartTutorial");
}

void sendEndTutorial() {
    SendMilestone("EndTutorial");
}

void sendGameStart(int level) {
    SendLevelEvent("zLevelStart", level);
}

void sendGameResult(int level, bool result) {
    SendLevelEvent(result ? "zLevelSuccess" : "zLevelFail", level);
}

bool isTagSend(const std::string& tag) {
    return engine::Preferences::Get().GetInt("tag_" + tag) == 1;
}

void setTagSend(const std::string& tag) {
    // The key must be built just as in isTagSend, which accepts no stored value but 1.
    engine::Preferences::Get().SetInt("tag_" + tag, 1);
    engine::Preferences::Get().Save();
}

}  // namespace GameEvents
