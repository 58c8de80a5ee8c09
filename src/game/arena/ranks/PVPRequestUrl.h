#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/services/Web.h"
#include "game/arena/ranks/CommonRankData.h"

/// Speaks to the rank server: the list of ranked players and the upload of the player's score. Each request answers
/// the callback that it was made with, always once, also when the server is down, silent or talks nonsense.
class PVPRequestUrl : public engine::Component {
public:
    using ListCallback = engine::Callback<const CommonRankData&>;
    using UploadCallback = engine::Callback<float, float, const std::string&>;

    static void Reflect(engine::Type<PVPRequestUrl>& type);
    static engine::Ref<PVPRequestUrl> instance;

    void GetPvpUserList(ListCallback callback);
    /// The callback gets the server's score and score_ext, -1 each when the answer has none, and the raw answer.
    void SetRanks(const std::string& rank_type, float score, float score_ext, const std::string& blackExtRulesJson,
                  UploadCallback callback);

    /// The base address of the server: the setting arena.rankServer.
    static std::string BaseUrl();
    /// The fields that every request begins with.
    static engine::WebFields CommonFields();

    /// The account used in the editor.
    std::string uid;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Routine getFromServer(std::string url, engine::WebFields datas,
                                  engine::Callback<const std::string&> callback);
};
