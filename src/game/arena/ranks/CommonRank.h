#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/arena/ranks/CommonRankData.h"

/// The rank module's plain leaderboards over the publisher SDK's rank service.
class CommonRank : public engine::Component {
public:
    using UploadAnswer = engine::Callback<float, float, const std::string&>;
    using ListAnswer = engine::Callback<const CommonRankData&>;

    static void Reflect(engine::Type<CommonRank>& type);
    static engine::Ref<CommonRank> Instance();

    /// Sends -1 as score_ext.
    void SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                  UploadAnswer callback);
    void SetRanks(const std::string& rank_type, float score, float score_ext, const std::string& blackExtRulesJson,
                  UploadAnswer callback);
    void GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson, ListAnswer callback);
    /// Never throws: what could be read before a fault is answered, and the fault logged.
    static CommonRankData ParseCommonRankData(const std::string& data);

    void OnSetRanksCallback(const std::string& text);
    void OnGetRanksCallback(const std::string& text);

private:
    UploadAnswer mSetRanksCallback;
    ListAnswer mGetRanksCallback;
};
