/*
 * Turns a match's finishing rank into a score change, sends the new score to the rank server and
 * runs the weekly season around it. PVPEnd drives the flow: the rank picks a change from the
 * table, SetRankScore bends it to the promotion rules, and Upload sends the sum. The stored score
 * moves only when the answer reaches SetRankScoreCallBack, which also refreshes the open screens;
 * the season cut in ClearScoreAction is the exception and writes it directly. Score, series marks
 * and weekly flags live in the player's prefs, so they are read afresh on each use.
 */
#include "game/arena/PVPDataManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/TimeDataManager.h"
#include "game/arena/CountryManager.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/match/PVPSettle.h"
#include "game/arena/ranks/PVPRequestUrl.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPDataManager);

namespace {

constexpr std::string_view kScoreKey = "SavePVPScore";
constexpr std::array<std::string_view, 3> kSeriesKeys = {"SaveRankUpgrade1", "SaveRankUpgrade2", "SaveRankUpgrade3"};
constexpr int kGradeStep = 100;
constexpr int kSeriesWon = 30;
constexpr int kSeriesLost = -50;
constexpr int kLastRank = 8;

/// By tier row and finishing rank 1 to 8.
constexpr std::array<std::array<int, 8>, 7> kChangeTable = {{
    {60, 30, 15, 5, 0, -3, -6, -9},
    {50, 25, 13, 5, 0, -3, -6, -9},
    {40, 20, 10, 5, 0, -3, -6, -9},
    {30, 15, 8, 4, 0, -3, -6, -9},
    {24, 12, 6, 3, 0, -3, -6, -9},
    {20, 10, 5, 3, 0, -3, -6, -9},
    {18, 9, 4, 2, 0, -3, -6, -9},
}};

/// The row of the change table for a grade, by the tier names that its name contains.
size_t TierRow(PVPGrade grade) {
    // The order must match the first six rows of kChangeTable. A name with none of these parts,
    // such as 王者1, gets index 6, the table's last row.
    static constexpr std::array<std::string_view, 6> kTiers = {"青铜", "白银", "黄金", "白金", "钻石", "精英"};
    const std::string name = engine::EnumName(grade);
    for (size_t row = 0; row < kTiers.size(); ++row) {
        if (name.find(kTiers[row]) != std::string::npos) return row;
    }
    return kTiers.size();
}

void UpdateScreens() {
    const auto panels = PanelControl::Instance();
    if (!panels) return;
    if (const auto lobby = panels->_pvpReady.Get(); lobby && lobby->Object().IsActiveInHierarchy()) {
        lobby->UpdateScoreCallBack();
    }
}

}  // namespace

void PVPDataManager::Reflect(engine::Type<PVPDataManager>& type) {
    type.Method("PVPWinTest", &PVPDataManager::PVPWinTest);
}

int PVPDataManager::GetPVPScore() const {
    return std::max(0, UPlayerUtils::GetInt(kScoreKey));
}

void PVPDataManager::SetPVPScore(int score) {
    // The difference is taken in long long so that extreme values cannot overflow. The window of
    // 60 just admits the table's largest change; a larger table entry would need a wider window,
    // or its answer would be dropped silently.
    if (std::abs(static_cast<long long>(score) - GetPVPScore()) <= kScoreWindow) UPlayerUtils::Save(kScoreKey, score);
}

PVPGrade PVPDataManager::GetPVPGrade() const {
    return PVPGrades::Of(GetPVPScore());
}

int PVPDataManager::GetChangeScore(int rank) const {
    // Keeps ranks outside 1 to 8 from making at() throw; they change nothing.
    if (rank < 1 || rank > kLastRank) return 0;
    return kChangeTable.at(TierRow(GetPVPGrade())).at(static_cast<size_t>(rank - 1));
}

PVPUpgradeMarks PVPDataManager::GetPVPUpgradeInfo() const {
    PVPUpgradeMarks marks{};
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i] = static_cast<PVPUpgradeInfo>(UPlayerUtils::GetInt(kSeriesKeys[i]));
    return marks;
}

void PVPDataManager::SetPVPUpgradeInfo(const PVPUpgradeMarks& data) {
    for (size_t i = 0; i < data.size(); ++i) UPlayerUtils::Save(kSeriesKeys[i], static_cast<int>(data[i]));
}

void PVPDataManager::ResetPVPUpgradeInfo() {
    SetPVPUpgradeInfo({});
}

int PVPDataManager::SetRankScore(int changeValue) {
    // Offline, the match leaves both the score and the series marks as they were.
    if (!USDKUtils::UCommon::IsHaveInternet()) return 0;
    const int score = GetPVPScore();
    int change = changeValue;
    // A positive multiple of 100 means that a promotion series is running. The table's figure then
    // only decides whether the match was won.
    if (score > 0 && score % kGradeStep == 0) {
        PVPUpgradeMarks marks = GetPVPUpgradeInfo();
        // Ranks 1 to 4 have positive changes and count as won; rank 5, whose change is 0, counts
        // as lost.
        const PVPUpgradeInfo mark = changeValue >= 1 ? PVPUpgradeInfo::胜利 : PVPUpgradeInfo::失败;
        const auto open = std::find(marks.begin(), marks.end(), PVPUpgradeInfo::没打);
        if (open != marks.end()) *open = mark;
        SetPVPUpgradeInfo(marks);
        // After the first or second match the score stays put. The callback is called directly
        // with the unchanged score, so the screens refresh without an upload.
        if (open != marks.end() && open != marks.end() - 1) {
            SetRankScoreCallBack(static_cast<float>(score), 0, "");
            return 0;
        }
        // The series is over: two lost matches of the three fall back, fewer go on.
        const auto lost = std::count(marks.begin(), marks.end(), PVPUpgradeInfo::失败);
        // The marks are cleared for the next series. From 1200, a won series leads to 1230 and a
        // lost one to 1150.
        ResetPVPUpgradeInfo();
        change = lost >= 2 ? kSeriesLost : kSeriesWon;
    } else if (score > 0 && changeValue >= 1) {
        // A gain stops at the next multiple of 100, so that no series is skipped: 1290 with a
        // change of 24 has its boundary at 1300 and gains 10. Losses are not capped and cross a
        // boundary freely.
        const int boundary = score - score % kGradeStep + kGradeStep;
        change = std::min(changeValue, boundary - score);
    }
    Upload(score + change);
    // The score reads as never below 0, so a loss from near it takes only what the score has: the result screen
    // shows what the player loses, not the table's figure.
    return std::max(0, score + change) - score;
}

void PVPDataManager::Upload(int score) {
    const auto client = PVPRequestUrl::instance;
    if (!client) {
        engine::Log::Error("PVPDataManager: no rank client for an upload of {}", score);
        return;
    }
    client->SetRanks("PVP", static_cast<float>(score), 0, "", {this, &PVPDataManager::SetRankScoreCallBack});
}

void PVPDataManager::SetRankScoreCallBack(float score, float scoreExt, const std::string& reply) {
    engine::Log::Error("SetRankScoreCallBack: score {} score_ext {} reply {}", score, scoreExt, reply);
    // A score of -1 stands for a failed request, and the stored score is then left alone.
    const bool answered = score != -1;
    if (answered) SetPVPScore(static_cast<int>(score));
    UpdateScreens();
    const auto panels = PanelControl::Instance();
    if (const auto settle = panels ? panels->_pvpSettle.Get() : nullptr) {
        // A failed upload is no success: the result screen then offers its way out after a while.
        if (answered) GameScreen::PVPSettle::hasUpdateScoreSuccess = true;
        settle->UpdateScoreCallBack();
    }
}

void PVPDataManager::PVPEnd(int rank) {
    isPlayed = false;
    // Must be cleared before SetRankScore, which during a series runs the callback at once and may
    // set it again.
    GameScreen::PVPSettle::hasUpdateScoreSuccess = false;
    const int change = SetRankScore(GetChangeScore(rank));
    CheckPVPUpgrade();
    // The streaks count the top three as a win, which is stricter than the promotion series, where
    // rank 4 wins too.
    if (rank <= 3) {
        SetPVPWinNum(GetPVPWinNum() + 1);
        SetLostNum(0);
        SetWinNumLevel(WinNumLevel() + 1);
    } else {
        SetLostNum(LostNum() + 1);
        SetWinNumLevel(0);
    }
    SDKInit::SendPVPGrade();
    GameScreen::PVPSettle::Show(rank, change);
}

void PVPDataManager::SetPVPEndTime() {
    const engine::DateTime now = TimeDataManager::NowTime();
    const int day = static_cast<int>(now.GetDayOfWeek());
    // Midnight at the start of the next Monday: Sunday (0) adds 1 day, Wednesday (3) adds 5, and
    // Monday itself adds 7.
    mPvpEndTime = now.AddDays(day == 0 ? 1 : 8 - day).Date();
}

engine::TimeSpan PVPDataManager::GetPVPEndTime() {
    if (mPvpEndTime <= TimeDataManager::NowTime()) SetPVPEndTime();
    return mPvpEndTime - TimeDataManager::NowTime();
}

void PVPDataManager::OnFirstFrame() {
    if (GetPVPScore() == 0) Upload(0);
    SetPVPEndTime();
}

void PVPDataManager::InitData() {
    SetPVPEndTime();
    SetPVPRandomSeed();
    if (!USDKUtils::UUser::UID().empty()) Upload(GetPVPScore());
}

void PVPDataManager::ResetDataByWeek() {
    const auto tables = CountryManager::Instance();
    // Reads the grade as it stands now, so running ClearScoreAction first would save the row of
    // the cut score instead.
    UPlayerUtils::Save("PVP_HightGradeGetReward", std::to_string(tables ? tables->GetPVPGradeIndex(GetPVPGrade()) : 0));
    UPlayerUtils::Save("SaveGetWorldRankReward", 0);
    const int rank = GetPVPRank();
    UPlayerUtils::Save("SaveGetWorldRankIndexReward", rank);
    if (rank == 0) UPlayerUtils::Save("SaveGetWorldRankReward", 1);
}

void PVPDataManager::ClearScoreAction() {
    if (USDKUtils::UUser::UID().empty() || GetPVPScore() < kCutFromScore) return;
    // Written past SetPVPScore, whose window of 60 would refuse a drop of at least 400.
    UPlayerUtils::Save(kScoreKey, kCutToScore);
    Upload(kCutToScore);
}

namespace Utils {

std::string FormatTimeSpanByPVP(engine::TimeSpan time) {
    // Rounds up to the second: 4.2 seconds show as 5, exactly 4 stay 4.
    const engine::TimeSpan span = time + engine::TimeSpan::FromMilliseconds(999);
    const bool chinese = engine::Localization::Language() == "Chinese";
    return fmt::format("{}{}{}{}{}{}{}{}", span.Days(), chinese ? "天" : "d", span.Hours(), chinese ? "时" : "h",
                       span.Minutes(), chinese ? "分" : "m", span.Seconds(), chinese ? "秒" : "s");
}

}  // namespace Utils
