#pragma once

#include <vector>

#include "game/sdk/SdkCallbacks.h"

struct URankUser {
    void LogShow() const;

    std::string nickName = "--";
    std::string userId;
    std::string score = "0";
    int rank = 0;
    bool mySelf = false;
};

struct URankData {
    std::string overTime;
    std::string userCount;
    std::string imageUrl;
    URankUser mSelf;
    std::vector<URankUser> rankUsers;
};

/// The player's best score and distance, of today and of all time, and the publisher's ranking of them.
class URank {
public:
    /// Today's.
    static inline int highestScore = 0;
    static inline int highestDistance = 0;

    static void Initialize() { Read(); }
    /// Starts today's records anew on a new day.
    static void Read();
    static float MaxScore();
    static float MaxDistance();
    /// True for a new record of the day.
    static bool SaveScore(int score);
    static bool SaveDistance(int dis);
    static void HandlePlayerScoreOnGameOver(int score);

    static void GetGameRank(engine::Callback<const URankData&> callBack);
    /// Empty under a minute.
    static std::string GetTimeFormatStr(int time);

private:
    static void OnGotRankData(const std::string& data);

    static inline URankData mData;
    static inline engine::Callback<const URankData&> OnGotRankDataCB;
};
