// The rank module's back ends: the SDK's Java class on devices, the test hook in the editor.
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "game/arena/ranks/CommonPVPRank.h"
#include "game/arena/ranks/CommonRank.h"
#include "game/arena/ranks/ICommonRank.h"
#include "game/tools/utilities/TestHelper.h"

namespace {

// Gives the shortest decimal that reads back as the same float: 12.5f becomes "12.5", where
// std::to_string would give "12.500000".
std::string Number(float value) {
    return fmt::format("{}", value);
}

/// Hands a request to the editor's test hook, whose answer goes to the facade's answer method.
template <class Facade>
bool Invoke(const std::string& tag, engine::WebFields datas, void (Facade::*answer)(const std::string&)) {
    // Facade is deduced from the member pointer, so one helper serves both CommonPVPRank and
    // CommonRank. The facade is fetched when the request is made, and the closure calls the answer
    // method on that same one.
    const auto facade = Facade::Instance();
    return UCommonModule::TestHelper::invoke(
        tag, engine::EnumName(URankModuleHelper::mPlat), datas,
        {facade, [facade, answer](const std::string& text) { ((*facade).*answer)(text); }});
}

}  // namespace

// Creates the back end on first use and returns the same object until Reset drops it, so a caller
// must not keep the reference across a Reset. The choice rests on isEditor alone; mPlat plays no
// part in it and is only passed to the test hook as a name.
ICommonRank& URankModuleHelper::getImpl() {
    if (!mCommonPVP) {
        if (engine::Device::Get().isEditor) {
            mCommonPVP = std::make_unique<UCommonPVP_Editor>();
        } else {
            mCommonPVP = std::make_unique<UCommonPVP_GP>();
        }
    }
    return *mCommonPVP;
}

// Like the other requests of this class, it names a Java method and passes as the last argument
// the name of the facade method that the answer is meant for. Arguments go by position, so their
// order and types have to match the Java side. True means only that the class was loaded and the
// call was made, not that the SDK accepted the request.
bool UCommonPVP_AND::SetPvpArchive(const std::string& jsonData) {
    return Send("setPvpArchiveT", jsonData, std::string("OnSetPvpArchiveCallback"));
}

bool UCommonPVP_AND::GetPvpArchive(const std::string& rank_type) {
    return Send("getPvpArchiveT", rank_type, std::string("OnGetPvpArchiveCallback"));
}

bool UCommonPVP_AND::GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank) {
    return Send("getPvpRankT", rank_type, startRank, endRank, getOldRank, std::string("OnGetPvpRankCallback"));
}

bool UCommonPVP_AND::SetPvpRank(const std::string& rank_type, float scoreChange) {
    return Send("setPvpRankT", rank_type, scoreChange, std::string("OnSetPvpRankCallback"));
}

bool UCommonPVP_AND::GetPvpRival(const std::string& rank_type, const std::string& fuid) {
    return Send("getPvpRivalT", rank_type, fuid, std::string("OnGetPvpRivalCallback"));
}

// Asks for the users near a score: the Java method and the answer's name both say so, while the
// interface calls it a user list.
bool UCommonPVP_AND::GetPvpUserList(const std::string& rank_type, float score) {
    return Send("getPvpNearUsersT", rank_type, score, std::string("OnGetPvpNearUsersCallback"));
}

// The choice in getImpl never leads here, because UCommonPVP_GP overrides this method.
bool UCommonPVP_AND::getCommonPVPData(const std::string& action, const std::string& param) {
    return Send("getCommonDataT", action, param, std::string("OnGetCommonPVPDataCallback"));
}

bool UCommonPVP_AND::SetRanks(const std::string& rank_type, float score, float score_ext,
                              const std::string& blackExtRulesJson) {
    return Send("setRanksT", rank_type, score, score_ext, blackExtRulesJson, std::string("OnSetRanksCallback"));
}

bool UCommonPVP_AND::GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson) {
    return Send("getRanksT", rank_type, limit, blackExtRulesJson, std::string("OnGetRanksCallback"));
}

// Nothing is sent, even when the Java class is loaded; false tells the caller that no answer will
// follow.
bool UCommonPVP_GP::getCommonPVPData(const std::string& /*action*/, const std::string& /*param*/) {
    engine::Log::Error("通用PVP排行榜通用数据接口 GP没有实现接口");
    return false;
}

// The editor's requests send their arguments as named text fields instead of by position, and
// return what the hook returns. The answer goes to the facade method whose name the Java back end
// sends for the same request.
bool UCommonPVP_Editor::SetPvpArchive(const std::string& jsonData) {
    return Invoke("commonpvp_setArchive", {{"data", jsonData}}, &CommonPVPRank::OnSetPvpArchiveCallback);
}

bool UCommonPVP_Editor::GetPvpArchive(const std::string& rank_type) {
    return Invoke("commonpvp_getArchive", {{"type", rank_type}}, &CommonPVPRank::OnGetPvpArchiveCallback);
}

// Numbers and the flag become text: ranks 1 to 50 with the old ranking are sent as startR "1",
// endR "50" and old "1".
bool UCommonPVP_Editor::GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank) {
    return Invoke("commonpvp_getRank",
                  {{"startR", std::to_string(startRank)},
                   {"endR", std::to_string(endRank)},
                   {"type", rank_type},
                   {"old", getOldRank ? "1" : "0"}},
                  &CommonPVPRank::OnGetPvpRankCallback);
}

bool UCommonPVP_Editor::SetPvpRank(const std::string& rank_type, float scoreChange) {
    return Invoke("commonpvp_setRank", {{"value", Number(scoreChange)}, {"type", rank_type}},
                  &CommonPVPRank::OnSetPvpRankCallback);
}

bool UCommonPVP_Editor::GetPvpRival(const std::string& rank_type, const std::string& fuid) {
    return Invoke("commonpvp_getRival", {{"fuid", fuid}, {"type", rank_type}}, &CommonPVPRank::OnGetPvpRivalCallback);
}

bool UCommonPVP_Editor::GetPvpUserList(const std::string& rank_type, float score) {
    return Invoke("commonpvp_getNearUsers", {{"value", Number(score)}, {"type", rank_type}},
                  &CommonPVPRank::OnGetPvpNearUsersCallback);
}

// Calls the hook itself instead of going through Invoke, because the answer has to be changed
// before the facade sees it. The closure holds its own copy of action, so it does not depend on
// the caller's string when the answer arrives.
bool UCommonPVP_Editor::getCommonPVPData(const std::string& action, const std::string& param) {
    const auto facade = CommonPVPRank::Instance();
    return UCommonModule::TestHelper::invoke(
        "commonpvp_commonInterface", engine::EnumName(URankModuleHelper::mPlat), {{"action", action}, {"param", param}},
        {facade, [facade, action](const std::string& text) {
             // The answer is told which action it belongs to.
             std::optional<engine::Json> json = engine::Json::TryParse(text);
             // Text that does not parse, or parses to something other than an object, counts as an
             // empty object. The facade then still gets valid JSON that names the action.
             engine::Json::Object members = json && json->IsObject() ? json->Members() : engine::Json::Object{};
             // The members are a list of pairs, so appending alone could leave the key in twice.
             // For the action "a", {"x":1,"actionCode":"b"} becomes {"x":1,"actionCode":"a"}.
             std::erase_if(members, [](const auto& member) { return member.first == "actionCode"; });
             members.emplace_back("actionCode", engine::Json(action));
             facade->OnGetCommonPVPDataCallback(engine::Json(std::move(members)).Dump());
         }});
}

// This request and GetRanks answer to CommonRank, while the other editor requests answer to
// CommonPVPRank.
bool UCommonPVP_Editor::SetRanks(const std::string& rank_type, float score, float score_ext,
                                 const std::string& blackExtRulesJson) {
    return Invoke("ranks_setRanks",
                  {{"rank_type", rank_type},
                   {"black_ext_rules", blackExtRulesJson},
                   {"score", Number(score)},
                   {"score_ext", Number(score_ext)}},
                  &CommonRank::OnSetRanksCallback);
}

bool UCommonPVP_Editor::GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson) {
    return Invoke("ranks_getRanks",
                  {{"rank_type", rank_type}, {"black_ext_rules", blackExtRulesJson}, {"limit", std::to_string(limit)}},
                  &CommonRank::OnGetRanksCallback);
}
