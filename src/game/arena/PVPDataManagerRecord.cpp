// The player's own arena record in the preferences.
#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/arena/PVPDataManager.h"

namespace {

// The keys are what ties these values to the saved preferences: with another spelling, the stored
// level, experience or claimed rewards would no longer be found.
constexpr std::string_view kLevelKey = "SavePVPPlayLv";
constexpr std::string_view kExpKey = "SavePVPPlayExp";
constexpr std::string_view kGradeRewardsKey = "PVP_HightGradeGetReward";

}  // namespace

int PVPDataManager::GetPVPPlayExp() const {
    return UPlayerUtils::GetInt(kExpKey);
}

int PVPDataManager::GetPVPPlayLv() const {
    return UPlayerUtils::GetInt(kLevelKey);
}

// Adds one experience point per call and returns true when that point raises the level. The
// threshold is the PVPUpgradeEXP entry of the current level: if it were 3, a stored 2 becomes 3,
// the level rises by one and the experience restarts at 0. A level below 0 or at PVPMaxLv returns
// early and leaves both saved values alone.
bool PVPDataManager::CheckPVPUpgrade() {
    int exp = GetPVPPlayExp();
    const int level = GetPVPPlayLv();
    if (level >= PVPMaxLv || level < 0) return false;
    ++exp;
    const bool up = exp >= PVPUpgradeEXP.at(static_cast<size_t>(level));
    if (up) {
        UPlayerUtils::Save(kLevelKey, level + 1);
        exp = 0;
    }
    UPlayerUtils::Save(kExpKey, exp);
    return up;
}

std::string PVPDataManager::GetPVPCountry() const {
    return UPlayerUtils::GetString("SavePVPCountry", "CN");
}

// The country is saved first, so ChangePlayerCountyAC runs with the new one already stored.
void PVPDataManager::SetPVPCountry(const std::string& country) {
    UPlayerUtils::Save("SavePVPCountry", country);
    ChangePlayerCountyAC();
}

int PVPDataManager::GetPVPWinNum() const {
    return UPlayerUtils::GetInt("SavePVPWinNum");
}

void PVPDataManager::SetPVPWinNum(int number) {
    UPlayerUtils::Save("SavePVPWinNum", number);
}

int PVPDataManager::LostNum() const {
    return UPlayerUtils::GetInt("LostNum");
}

void PVPDataManager::SetLostNum(int number) {
    UPlayerUtils::Save("LostNum", number);
}

int PVPDataManager::WinNumLevel() const {
    return UPlayerUtils::GetInt("WinNumLevel");
}

void PVPDataManager::SetWinNumLevel(int number) {
    UPlayerUtils::Save("WinNumLevel", number);
}

bool PVPDataManager::BeHasWorldRankReward() const {
    return UPlayerUtils::GetInt("SaveGetWorldRankReward") != 1 && WorldRankRewardIndex() != 0;
}

// The argument has no effect: each call stores the mark 1, which makes BeHasWorldRankReward false
// whatever the reward index is.
void PVPDataManager::SetBeHasWorldRankReward(bool /*value*/) {
    UPlayerUtils::Save("SaveGetWorldRankReward", 1);
}

int PVPDataManager::WorldRankRewardIndex() const {
    return UPlayerUtils::GetInt("SaveGetWorldRankIndexReward");
}

// The list is kept as one string with underscores: "0_3_5" gives 0, 3 and 5. The default "0" and
// any part that is no number give a 0, so index 0 counts as received on a fresh record.
std::vector<int> PVPDataManager::GetHasGetRankGradeRewardList() const {
    std::vector<int> list;
    for (const std::string& part : engine::text::Split(UPlayerUtils::GetString(kGradeRewardsKey, "0"), '_')) {
        list.push_back(engine::TryParseInt(part).value_or(0));
    }
    return list;
}

bool PVPDataManager::CheckGetRankGradeReward(int index) const {
    const std::vector<int> list = GetHasGetRankGradeRewardList();
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Rewrites the whole list and adds the index only if it is absent: 3 on top of "0" saves "0_3",
// and a second 3 saves the same text.
void PVPDataManager::SetGetRankGradeReward(int index) {
    std::vector<int> list = GetHasGetRankGradeRewardList();
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
    std::string text;
    for (const int value : list) text += (text.empty() ? "" : "_") + std::to_string(value);
    UPlayerUtils::Save(kGradeRewardsKey, text);
}

// The default 100 is the value of 青铜5, the lowest grade.
int PVPDataManager::GetPrePVPGrade() const {
    return UPlayerUtils::GetInt("PVP_PreRankGrade", 100);
}

void PVPDataManager::SetPrePVPGrade(int grade) {
    UPlayerUtils::Save("PVP_PreRankGrade", grade);
}
