/*
 * Sends scores to the plain leaderboards and fetches their lists, turning the service's text
 * answers into typed values for the caller. One upload callback and one list callback are kept,
 * and a newer request replaces the older one of its kind. A refused request runs through the same
 * receiver with an empty text, so its callback still fires, with default values.
 */
#include "game/arena/ranks/CommonRank.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/arena/ranks/CommonPVPRank.h"
#include "game/arena/ranks/ICommonRank.h"

REGISTER_TYPE(CommonRank);

void CommonRank::Reflect(engine::Type<CommonRank>& type) {
    type.Method("OnSetRanksCallback", &CommonRank::OnSetRanksCallback)
        .Method("OnGetRanksCallback", &CommonRank::OnGetRanksCallback);
}

engine::Ref<CommonRank> CommonRank::Instance() {
    return RankModule::FindOrAttach<CommonRank>("CommonRank");
}

void CommonRank::SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                          UploadAnswer callback) {
    SetRanks(rank_type, score, -1, blackExtRulesJson, std::move(callback));
}

void CommonRank::SetRanks(const std::string& rank_type, float score, float score_ext,
                          const std::string& blackExtRulesJson, UploadAnswer callback) {
    mSetRanksCallback = std::move(callback);
    // The empty text makes the receiver report -1 for both scores.
    if (!URankModuleHelper::getImpl().SetRanks(rank_type, score, score_ext, blackExtRulesJson)) OnSetRanksCallback("");
}

void CommonRank::GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson,
                          ListAnswer callback) {
    mGetRanksCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().GetRanks(rank_type, limit, blackExtRulesJson)) OnGetRanksCallback("");
}

CommonRankData CommonRank::ParseCommonRankData(const std::string& data) {
    CommonRankData answer;
    // The raw text is kept before parsing, so it stays available to the caller even when nothing
    // in it can be read.
    answer.data = data;
    try {
        const std::optional<engine::Json> json = engine::Json::TryParse(data);
        if (!json || !json->IsObject()) return answer;
        if (const engine::Json* mine = json->Find("myRank"); mine && mine->IsObject()) {
            answer.myRank = CommonRankItem::Parse(*mine);
            answer.hasMyRank = true;
        }
        // The list must sit directly under "data" as an array. Entries that are not objects are
        // skipped, but one without a score or rank stays in, with -1 there.
        if (const engine::Json* list = json->Find("data"); list && list->IsArray()) {
            for (const engine::Json& entry : list->Items()) {
                if (entry.IsObject()) answer.ranks.push_back(CommonRankItem::Parse(entry));
            }
        }
    } catch (const std::exception& fault) {
        engine::Log::Error("CommonRank: {}", fault.what());
    }
    return answer;
}

void CommonRank::OnSetRanksCallback(const std::string& text) {
    if (!mSetRanksCallback) return;
    // The raw text is passed along with both numbers, so the callback can read further fields
    // itself.
    const RankAnswers::Upload upload = RankAnswers::ReadUpload(text);
    mSetRanksCallback(upload.score, upload.scoreExt, text);
}

void CommonRank::OnGetRanksCallback(const std::string& text) {
    if (mGetRanksCallback) mGetRanksCallback(ParseCommonRankData(text));
}
