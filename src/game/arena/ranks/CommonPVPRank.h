#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// The rank module's PVP facade over the publisher SDK's rank service: archives, ranks, rivals, near users and a
/// generic action channel. It lives on the SDK's answer object, which receives the answers by method name; each request
/// kind keeps only its latest callback.
class CommonPVPRank : public engine::Component {
public:
    using Answer = engine::Callback<const std::string&>;

    static void Reflect(engine::Type<CommonPVPRank>& type);
    static engine::Ref<CommonPVPRank> Instance();

    void SetPvpArchive(const std::string& jsonData, Answer callback);
    void GetPvpArchive(const std::string& rank_type, Answer callback);
    void GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank, Answer callback);
    void SetPvpRank(const std::string& rank_type, float scoreChange, Answer callback);
    void GetPvpRival(const std::string& rank_type, const std::string& fuid, Answer callback);
    void GetPvpUserList(const std::string& rank_type, float score, Answer callback);
    void getCommonPVPData(const std::string& action, const std::map<std::string, std::string>* param, Answer callback);

    void OnSetPvpArchiveCallback(const std::string& text);
    void OnGetPvpArchiveCallback(const std::string& text);
    void OnGetPvpRankCallback(const std::string& text);
    void OnSetPvpRankCallback(const std::string& text);
    void OnGetPvpRivalCallback(const std::string& text);
    void OnGetPvpNearUsersCallback(const std::string& text);
    void OnGetCommonPVPDataCallback(const std::string& text);

private:
    Answer mSetPvpArchiveCallback;
    Answer mGetPvpArchiveCallback;
    Answer mGetPvpRankCallback;
    Answer mSetPvpRankCallback;
    Answer mGetPvpRivalCallback;
    Answer mGetPvpNearUsersCallback;
    std::map<std::string, Answer> getCommonPVPDataCallbacks;
};

namespace RankModule {

/// The facade found in the loaded scenes; else one added to the SDK's answer object, kept across scene loads. Without
/// that object an instance is made that no answer reaches.
template <class Facade>
engine::Ref<Facade> FindOrAttach(const char* name);

}  // namespace RankModule
