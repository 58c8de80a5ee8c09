/*
 * Keeps the best score and distance of the day and of all time in the player's saved values, and
 * fetches the online ranking. Read fills the day's bests from storage, and the save methods raise
 * them. A ranking request goes from GetGameRank through UZentiq to OnGotRankData, which fills the
 * shared `mData` and calls the stored callback. There is one such callback, so a newer request
 * replaces the one before.
 */
#include "game/sdk/ranks/URank.h"

#include "engine/core/DateTime.h"
#include "game/app/prefs/MD5Code.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/tools/JsonText.h"
#include "game/tools/TarrowLog.h"

namespace {

constexpr const char* kRecordDayKey = "highestScoreDay";
constexpr const char* kDayScoreKey = "highestScore";
constexpr const char* kDayDistanceKey = "highestDistance";

// "highestScore" becomes "highestScore_keep", a key that the daily reset leaves alone.
std::string AllTimeKey(const std::string& dayKey) {
    return dayKey + "_keep";
}

// The fallback is encoded as well, so a missing key decodes like a stored one. Text that gives no
// number counts as 0.
int DayRecord(const char* key) {
    return engine::TryParseInt(MD5Code::Decode(UPlayerUtils::GetString(key, MD5Code::Encode("0")))).value_or(0);
}

void StoreDayRecord(const char* key, int value) {
    UPlayerUtils::Save(key, MD5Code::Encode(std::to_string(value)));
}

// The result speaks of the day's record only. With a day best of 50 and an all-time best of 80, 60
// raises the day's alone and 90 raises both; an equal value raises neither.
bool RaiseRecords(const char* key, int value, int& dayBest) {
    if (static_cast<float>(value) > UPlayerUtils::GetFloat(AllTimeKey(key)))
        UPlayerUtils::Save(AllTimeKey(key), static_cast<float>(value));
    if (value <= DayRecord(key)) return false;
    TarrowLog::Log(fmt::format("New Record: {}", value));
    StoreDayRecord(key, value);
    dayBest = value;
    return true;
}

// Throws at the first fault, and what was filled in before it stays in `ranking`.
void ReadRanking(const engine::Json& reply, URankData& ranking) {
    if (JsonText::Of(reply, "status") != "1") throw std::invalid_argument("the ranking was refused");
    const engine::Json& data = reply.At("data");
    ranking.overTime = URank::GetTimeFormatStr(JsonText::IntOf(data, "time").value_or(0));
    ranking.userCount = JsonText::Of(data, "count", "100000+");
    ranking.imageUrl = JsonText::Of(data, "images");
    if (const engine::Json* own = data.Find("myrank"); own && own->IsObject()) {
        ranking.mSelf = {.nickName = "我",
                         .score = JsonText::Of(*own, "score"),
                         .rank = engine::ParseInt(JsonText::Of(*own, "rank")),
                         .mySelf = true};
    } else {
        // Without an own entry, the day's best is submitted again. It equals `highestScore`, which
        // HandlePlayerScoreOnGameOver lets through.
        URank::HandlePlayerScoreOnGameOver(URank::highestScore);
    }
    for (const engine::Json& user : data.At("rank").Items()) {
        const int rank = engine::ParseInt(JsonText::Of(user, "rank"));
        ranking.rankUsers.push_back(
            {JsonText::Of(user, "nickname"), JsonText::Of(user, "uid"), JsonText::Of(user, "score"), rank});
    }
}

}  // namespace

void URankUser::LogShow() const {
    TarrowLog::Log(fmt::format("nickName:{} userId:{} rank:{} score:{}", nickName, userId, rank, score));
}

void URank::Read() {
    const int today = engine::DateTime::Now().Day();
    // The fallback of -1 matches no day, so the first run also starts from zero.
    if (UPlayerUtils::GetInt(kRecordDayKey, -1) != today) {
        UPlayerUtils::Save(kRecordDayKey, today);
        StoreDayRecord(kDayScoreKey, 0);
        StoreDayRecord(kDayDistanceKey, 0);
    }
    highestScore = DayRecord(kDayScoreKey);
    highestDistance = DayRecord(kDayDistanceKey);
}

float URank::MaxScore() {
    return UPlayerUtils::GetFloat(AllTimeKey(kDayScoreKey));
}

float URank::MaxDistance() {
    return UPlayerUtils::GetFloat(AllTimeKey(kDayDistanceKey));
}

bool URank::SaveScore(int score) {
    TarrowLog::Log(fmt::format("SaveScore: highestScore:{} new Score:{}", DayRecord(kDayScoreKey), score));
    if (!RaiseRecords(kDayScoreKey, score, highestScore)) return false;
    UPlayerUtils::Save(kRecordDayKey, engine::DateTime::Now().Day());
    return true;
}

bool URank::SaveDistance(int dis) {
    TarrowLog::Log(fmt::format("SaveDistance: highestDistance:{} new Distance:{}", DayRecord(kDayDistanceKey), dis));
    return RaiseRecords(kDayDistanceKey, dis, highestDistance);
}

void URank::HandlePlayerScoreOnGameOver(int score) {
    // An equal score passes, and is submitted although SaveScore finds no new day record.
    if (highestScore > score) return;
    TarrowLog::Log(fmt::format("uploadScore:highestScore:{} score:{}", highestScore, score));
    SaveScore(score);
    UZentiq::submitRankScore(score);
}

void URank::GetGameRank(engine::Callback<const URankData&> callBack) {
    // Cleared before the request, so a failed answer cannot show the previous ranking.
    mData = {};
    OnGotRankDataCB = std::move(callBack);
    UZentiq::Instance()->GetGameRank(OnGotRankData);
}

void URank::OnGotRankData(const std::string& data) {
    TarrowLog::Log("data:" + data);
    try {
        ReadRanking(JsonText::ParseObject(data), mData);
    } catch (const std::exception&) {
        TarrowLog::Log("allRankJson error.");
    }
    // Called after a failure too, with whatever was read by then, so the caller is not left
    // waiting.
    OnGotRankDataCB(mData);
}

// Seconds are dropped: 93784 gives "1天2时3分". Anything under a minute, including a missing time
// read as 0, gives an empty text.
std::string URank::GetTimeFormatStr(int time) {
    const engine::TimeSpan span(0, 0, time);
    return span.TotalMinutes() < 1 ? "" : fmt::format("{}天{}时{}分", span.Days(), span.Hours(), span.Minutes());
}
