/*
 * Forwards PVP requests to the rank service and routes its text answers back to the callers. Each
 * request stores its callback first and then calls the service, and the matching On...Callback
 * method delivers the answer from that slot. A request the service turns down is answered at once
 * through the same method, so callers handle failure in their callback. The generic channel keeps
 * one callback per action and picks it by the action code inside the answer.
 */
#include "game/arena/ranks/CommonPVPRank.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/arena/ranks/CommonRank.h"
#include "game/arena/ranks/ICommonRank.h"
#include "game/sdk/answers/SDKLinkUI.h"

REGISTER_TYPE(CommonPVPRank);

namespace RankModule {

// The template body lives in this source file, so a further facade type needs its own explicit
// instantiation below to link.
template <class Facade>
engine::Ref<Facade> FindOrAttach(const char* name) {
    // An existing component is reused, so callbacks stored by earlier requests stay on the
    // instance that later calls get.
    if (const auto found = engine::FindComponent<Facade>()) return found;
    if (const auto answers = engine::SceneObject::Find(SDKLinkUI::ObjectName)) {
        answers->MakePersistent();
        return answers->template AddComponent<Facade>();
    }
    engine::Log::Error("你的场景中必须要有一个SDKLinkUI对象");
    return engine::SceneObject::Create(name)->template AddComponent<Facade>();
}

template engine::Ref<CommonPVPRank> FindOrAttach<CommonPVPRank>(const char*);
template engine::Ref<CommonRank> FindOrAttach<CommonRank>(const char*);

}  // namespace RankModule

namespace {

// The slot is not cleared after delivery, so a second answer of the same kind calls the same
// callback again. An empty callback is skipped, which lets a caller pass none.
void Deliver(const CommonPVPRank::Answer& slot, const std::string& text) {
    if (slot) slot(text);
}

}  // namespace

void CommonPVPRank::Reflect(engine::Type<CommonPVPRank>& type) {
    // Answers arrive by these strings, so they must stay equal to the names the SDK side uses,
    // even if a C++ method is renamed.
    type.Method("OnSetPvpArchiveCallback", &CommonPVPRank::OnSetPvpArchiveCallback)
        .Method("OnGetPvpArchiveCallback", &CommonPVPRank::OnGetPvpArchiveCallback)
        .Method("OnGetPvpRankCallback", &CommonPVPRank::OnGetPvpRankCallback)
        .Method("OnSetPvpRankCallback", &CommonPVPRank::OnSetPvpRankCallback)
        .Method("OnGetPvpRivalCallback", &CommonPVPRank::OnGetPvpRivalCallback)
        .Method("OnGetPvpNearUsersCallback", &CommonPVPRank::OnGetPvpNearUsersCallback)
        .Method("OnGetCommonPVPDataCallback", &CommonPVPRank::OnGetCommonPVPDataCallback);
}

engine::Ref<CommonPVPRank> CommonPVPRank::Instance() {
    return RankModule::FindOrAttach<CommonPVPRank>("CommonPVPRank");
}

void CommonPVPRank::SetPvpArchive(const std::string& jsonData, Answer callback) {
    // Stored before the request goes out, so that an answer given during the call already finds
    // its callback. The other requests keep the same order.
    mSetPvpArchiveCallback = std::move(callback);
    // A false result means the request was not accepted; the empty text tells the caller so before
    // this method returns.
    if (!URankModuleHelper::getImpl().SetPvpArchive(jsonData)) OnSetPvpArchiveCallback("");
}

void CommonPVPRank::GetPvpArchive(const std::string& rank_type, Answer callback) {
    mGetPvpArchiveCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().GetPvpArchive(rank_type)) OnGetPvpArchiveCallback("");
}

void CommonPVPRank::GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank,
                               Answer callback) {
    mGetPvpRankCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().GetPvpRank(rank_type, startRank, endRank, getOldRank)) OnGetPvpRankCallback("");
}

void CommonPVPRank::SetPvpRank(const std::string& rank_type, float scoreChange, Answer callback) {
    mSetPvpRankCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().SetPvpRank(rank_type, scoreChange)) OnSetPvpRankCallback("");
}

void CommonPVPRank::GetPvpRival(const std::string& rank_type, const std::string& fuid, Answer callback) {
    mGetPvpRivalCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().GetPvpRival(rank_type, fuid)) OnGetPvpRivalCallback("");
}

void CommonPVPRank::GetPvpUserList(const std::string& rank_type, float score, Answer callback) {
    mGetPvpNearUsersCallback = std::move(callback);
    if (!URankModuleHelper::getImpl().GetPvpUserList(rank_type, score)) OnGetPvpNearUsersCallback("");
}

void CommonPVPRank::getCommonPVPData(const std::string& action, const std::map<std::string, std::string>* param,
                                     Answer callback) {
    getCommonPVPDataCallbacks[action] = std::move(callback);
    // A null `param` sends an empty text, while an empty map sends a JSON object without members.
    // Map values go out as JSON strings, so a "5" stays text and does not become a number.
    std::string paramText;
    if (param) {
        engine::Json::Object members;
        for (const auto& [key, value] : *param) members.emplace_back(key, engine::Json(value));
        paramText = engine::Json(std::move(members)).Dump();
    }
    if (!URankModuleHelper::getImpl().getCommonPVPData(action, paramText)) {
        // An empty text would be dropped by the receiver because it names no action. A refused
        // action "list" is therefore answered with {"actionCode":"list"}, which finds its callback
        // but carries no other member.
        OnGetCommonPVPDataCallback(engine::Json(engine::Json::Object{{"actionCode", engine::Json(action)}}).Dump());
    }
}

void CommonPVPRank::OnSetPvpArchiveCallback(const std::string& text) {
    Deliver(mSetPvpArchiveCallback, text);
}

void CommonPVPRank::OnGetPvpArchiveCallback(const std::string& text) {
    Deliver(mGetPvpArchiveCallback, text);
}

void CommonPVPRank::OnGetPvpRankCallback(const std::string& text) {
    Deliver(mGetPvpRankCallback, text);
}

void CommonPVPRank::OnSetPvpRankCallback(const std::string& text) {
    Deliver(mSetPvpRankCallback, text);
}

void CommonPVPRank::OnGetPvpRivalCallback(const std::string& text) {
    Deliver(mGetPvpRivalCallback, text);
}

void CommonPVPRank::OnGetPvpNearUsersCallback(const std::string& text) {
    Deliver(mGetPvpNearUsersCallback, text);
}

// Requests for different actions can be open together, since the string under "actionCode" selects
// the callback. A text that is empty, is not a JSON object, lacks that string or names an action
// never requested reaches no callback.
void CommonPVPRank::OnGetCommonPVPDataCallback(const std::string& text) {
    if (text.empty()) return;
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    if (!json || !json->IsObject()) return;
    const engine::Json* code = json->Find("actionCode");
    if (!code || !code->IsString()) return;
    const auto callback = getCommonPVPDataCallbacks.find(code->AsString());
    if (callback != getCommonPVPDataCallbacks.end()) Deliver(callback->second, text);
}
