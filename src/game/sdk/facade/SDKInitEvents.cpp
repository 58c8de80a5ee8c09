/*
 * Decides when the game's milestones are reported and sends them through QVNSDK. The entry funnel
 * and level loading depend on the selected region, and the marketing events and arena grade on
 * values kept in UPlayerUtils. Those values outlast the run, so an event already claimed is not
 * sent again at the next start. Most of the reports also leave a trace line when the test switch
 * for it is on.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/content/profile/Profile.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/stores/QzvPayConfig.h"

namespace {

void TraceStatistic(const std::string& line) {
    if (TestController::Switches().showLog) engine::Log::Error("{}", line);
}

/// True the first time for each installation.
bool ClaimMarketingEvent(std::string_view key) {
    if (UPlayerUtils::GetInt(key) != 0) return false;
    UPlayerUtils::Save(key, 1);
    return true;
}

}  // namespace

void SDKInit::SendEnterGameLog(int step, bool end) {
    static constexpr std::array EnterGameLogStep = {"",
                                                    "启动游戏",
                                                    "封面",
                                                    "点击开始游戏",
                                                    "关卡数据下载完成",
                                                    "载入关卡场景",
                                                    "载入关卡场景完成",
                                                    "关卡准备界面打开",
                                                    "开始游戏"};
    // The funnel is followed only in region number 0.
    const bool inFirstRegion = App::User()->Regions().Selected()->Number() == 0;
    if (inFirstRegion && beSendEnterGameLog) {
        // Steps past the end of the table use its last name, so step 12 is sent like step 8. A
        // negative step is not clamped and makes at() throw.
        QVNSDK::SendStreamEvent("EnterGameLog", EnterGameLogStep.at(std::min<int>(step, EnterGameLogStep.size() - 1)));
        TraceStatistic(fmt::format("EnterGameLog---{}", step));
    }
    // The funnel stays open only for an unfinished step in the first region. Being in a later
    // region closes it even when `end` is false.
    if (!end && inFirstRegion) return;
    // The member stops sends in this run, and the saved flag keeps the fact for later ones.
    beSendEnterGameLog = false;
    UPlayerUtils::SaveFlag(FunnelEndedKey, true);
}

void SDKInit::SendDownLoadBundleLog(int step) {
    constexpr int kLastEarlyLevel = 9;
    const auto region = App::User()->Regions().Selected();
    const auto level = region->SelectedLevel();
    // Later regions, and progress levels above 9, send the bare step. Earlier ones get a code that
    // also tells type and level.
    if (region->Number() > 0 || (level && level->IsProgressLevel() && level->Number() > kLastEarlyLevel)) {
        QVNSDK::SendStreamEvent("LoadLevel", engine::ToText(step));
        return TraceStatistic(fmt::format("LoadLevel{}", step));
    }
    const int type = static_cast<int>(region->SelectedLevelType().value_or(LevelData::Type::Normal));
    // Three two-digit parts, the first two counted from 1: type value 0, level number 4 and step 3
    // give "010503". With no level selected, the middle part is "01".
    const std::string code = engine::Format("{0:00}{1:00}{2:00}", type + 1, (level ? level->Number() : 0) + 1, step);
    QVNSDK::SendStreamEvent("LoadLevel", code);
    TraceStatistic("LoadLevel---" + code);
}

void SDKInit::SendFBEventByLevel() {
    if (ClaimMarketingEvent("FBLog_PassLevel10Log")) QVNSDK::sendFBEvent("PassLevel10Log");
}

void SDKInit::SendFBEventByVideo() {
    constexpr std::string_view kKey = "FBLog_WatchVideoSuccessTimes";
    const int watched = UPlayerUtils::GetInt(kKey) + 1;
    UPlayerUtils::Save(kKey, watched);
    // The count goes on rising after the event, so the exact comparison sends it once, at the
    // third video.
    if (watched != 3) return;
    QVNSDK::sendFBEvent("WatchVideo3TimesLog");
    TraceStatistic("WatchVideo3TimesLog");
}

void SDKInit::SendFBEventByPay(int charge) {
    constexpr std::string_view kKey = "SendFBEV_TotalPay";
    // A double, which a single float price of 4.99 stays below.
    constexpr double kThreshold = 4.99;
    // Adds the price to a saved total, so several small purchases can reach the threshold
    // together: 1.99 and 2.99 make 4.98 and send nothing, and a further 0.99 does.
    for (const PayItem& item : QzvPayConfig::Instance()->GPPayItems) {
        if (item.chargeId == charge) UPlayerUtils::Save(kKey, UPlayerUtils::GetFloat(kKey) + item.gpPrice);
    }
    // The claim must stay the second test. It marks the event as sent, so claiming below the
    // threshold would use it up before it was due.
    if (UPlayerUtils::GetFloat(kKey) < kThreshold || !ClaimMarketingEvent("SendFBEV_Pay")) return;
    QVNSDK::sendFBEvent("TotalPayBy4.99");
    TraceStatistic("TotalPayBy4.99");
}

void SDKInit::SendPVPGrade() {
    constexpr std::string_view kKey = "SendPVPGrade_GradeIndex";
    const auto grade = PVPDataManager::Instance()->GetPVPGrade();
    const int index = CountryManager::Instance()->GetPVPGradeIndex(grade);
    // Only a change from the last reported grade is sent. The new index is saved first, so
    // repeated calls with the same grade stay silent.
    if (index == UPlayerUtils::GetInt(kKey)) return;
    UPlayerUtils::Save(kKey, index);
    QVNSDK::SendStreamEvent("竞技场", engine::Localization::Get(CountryManager::Instance()->GetPVPGradeName(grade)));
}

void SDKInit::SendExitGameLog() {
    // Leaving is logged as a page change with no page of origin.
    USDKUtils::ULogSender::SendPageLog(true, "", "退出游戏", "");
}
