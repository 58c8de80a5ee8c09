#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/app/singletons/TSingleton.h"
#include "game/arena/PVPGrade.h"
#include "game/arena/PVPUser.h"

struct CommonRankData;
struct CommonRankItem;
struct PVPRankSectionData;

/// The arena's season and the player's record in it: the rank score and its grade, the promotion series, the weekly
/// reset, the arena level, the streaks, the claimed rewards, the rank lists and the fight list of a match.
class PVPDataManager : public TSingleton<PVPDataManager> {
public:
    static void Reflect(engine::Type<PVPDataManager>& type);

    static constexpr int PVPMaxEnemyNum = 7;
    static constexpr int PVPMaxLv = 17;
    /// The experience that leaves each level below the top one.
    static constexpr std::array<int, 17> PVPUpgradeEXP = {3,  4,  6,   8,   12,  18,  25,   33,  48,
                                                          66, 98, 157, 273, 428, 752, 1245, 2012};
    /// The experience that leaves a level; the top level, which nothing leaves, reads the last entry.
    static int LevelUpExp(int lv) {
        return PVPUpgradeEXP.at(static_cast<size_t>(std::clamp(lv, 0, static_cast<int>(PVPUpgradeEXP.size()) - 1)));
    }
    /// The most that an answer of the server may move the stored score.
    static constexpr int kScoreWindow = 60;
    static constexpr int kCutFromScore = 3900;
    static constexpr int kCutToScore = 3500;

    engine::Event<> ChangePlayerCountyAC;
    bool isPlayed = false;
    std::vector<PVPUser> PVPPlayerList;

    // Rank score, grade and promotion series
    int GetPVPScore() const;
    /// Ignores a score more than 60 away from the stored one.
    void SetPVPScore(int score);
    PVPGrade GetPVPGrade() const;
    int GetChangeScore(int rank) const;
    /// Applies a match's change to the server's score; answers the change applied.
    int SetRankScore(int changeValue);
    void SetRankScoreCallBack(float score, float scoreExt, const std::string& reply);
    PVPUpgradeMarks GetPVPUpgradeInfo() const;
    void SetPVPUpgradeInfo(const PVPUpgradeMarks& data);
    void ResetPVPUpgradeInfo();
    void PVPEnd(int rank);
    void PVPWinTest() { PVPEnd(1); }

    // Season
    void SetPVPEndTime();
    /// The time left in the season; the end moves on to the next Monday once it has passed.
    engine::TimeSpan GetPVPEndTime();
    void InitData();
    void ResetDataByWeek();
    void ClearScoreAction();

    // The player's record
    int GetPVPPlayExp() const;
    int GetPVPPlayLv() const;
    bool CheckPVPUpgrade();
    std::string GetPVPCountry() const;
    void SetPVPCountry(const std::string& country);
    int GetPVPWinNum() const;
    void SetPVPWinNum(int number);
    int LostNum() const;
    void SetLostNum(int number);
    int WinNumLevel() const;
    void SetWinNumLevel(int number);
    bool isRankProtect() const { return LostNum() > 2; }
    bool BeHasWorldRankReward() const;
    void SetBeHasWorldRankReward(bool value);
    int WorldRankRewardIndex() const;
    std::vector<int> GetHasGetRankGradeRewardList() const;
    bool CheckGetRankGradeReward(int index) const;
    void SetGetRankGradeReward(int index);
    int GetPrePVPGrade() const;
    void SetPrePVPGrade(int grade);

    // Rank lists
    int GetPVPRank() const;
    void SetMyRankData(int myRank, int myValue);
    void GetPVPRankList(engine::Callback<const std::vector<PVPUser>&> callBack);
    void GetPVPRankSection(engine::Callback<const PVPRankSectionData&> callback);
    void GetPlayerListTest();
    void SendPlayerData();

    // Opponents
    void GetPVPFightList(engine::Callback<const std::vector<PVPUser>&> callback);
    void PlayPVPGame();
    void SetPVPRandomSeed();
    std::array<int, 5> GetPVPRandomSeed() const;

protected:
    void OnFirstFrame() override;

private:
    void Upload(int score);
    /// Stores the grade band's own entry, the default one when the answer names none; a failed request stores nothing.
    void TakeMyRank(const CommonRankData& answer);
    void OnFightList(const CommonRankData& answer, const engine::Callback<const std::vector<PVPUser>&>& callback);
    PVPRankSectionData MakeSection(const CommonRankData& answer) const;

    engine::DateTime mPvpEndTime;
    engine::Callback<const std::vector<PVPUser>&> _mGetPVPRankListCallBack;
    engine::Callback<const PVPRankSectionData&> mGetPVPRankSectionCallback;
    engine::Callback<const std::vector<PVPUser>&> mGetPVPFightListCallBack;
};

namespace Utils {

/// "3d4h5m7s", or with Chinese units.
std::string FormatTimeSpanByPVP(engine::TimeSpan time);
/// The shown record of an entry of the rank list.
PVPUser GetPVPUserInfo(const CommonRankItem& rankItem);

}  // namespace Utils
