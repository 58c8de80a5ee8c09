/*
 * Builds form requests for the rank server and runs each one as a routine on this component. Both
 * requests start from the same common fields, add their path to the base address and pass a
 * closure that parses the answer text before it calls the caller's callback. The shared coroutine
 * turns a failed request into an empty text, so the parsers in RankAnswers run in that case too
 * and the caller is still answered. The component that woke last is reachable through the static
 * instance.
 */
#include "game/arena/ranks/PVPRequestUrl.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Settings.h"
#include "game/app/TestController.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/linker/USDKLinker.h"

REGISTER_TYPE(PVPRequestUrl);

engine::Ref<PVPRequestUrl> PVPRequestUrl::instance;

namespace {

/// By default the stand-in that the platform answers inside the process.
const engine::Setting<std::string> kRankServer("arena.rankServer", "inproc://ranks");
/// A request fails once the server has been silent for this long, and counts as an empty answer.
const engine::Setting<float> kRankTimeout("arena.rankTimeoutSeconds", 8.0f);

constexpr std::string_view kListPath = "/ranks/getR?";
constexpr std::string_view kUploadPath = "/ranks/setRanks?";
constexpr int kProtocolVersion = 10;
constexpr std::string_view kTestChannelId = "999999";
constexpr int kTestAppId = 1;

// Gives the shortest decimal that reads back as the same float, so 0.1f is sent as "0.1" and not
// as "0.100000".
std::string NumberText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void PVPRequestUrl::Reflect(engine::Type<PVPRequestUrl>& type) {
    type.Field("uid", &PVPRequestUrl::uid);
}

void PVPRequestUrl::OnWake() {
    instance = this;
    Object().MakePersistent();
}

void PVPRequestUrl::OnDestroy() {
    // Only the current holder clears the reference, so destroying a component that was already
    // replaced leaves its successor in place.
    if (instance.Get() == this) instance = nullptr;
}

std::string PVPRequestUrl::BaseUrl() {
    std::string url = kRankServer.Get();
    while (url.ends_with('/')) url.pop_back();
    if (!url.empty() && url.find("://") == std::string::npos) url = "http://" + url;
    return url;
}

engine::WebFields PVPRequestUrl::CommonFields() {
    const bool testIds = TestController::Switches().BeUseTestUid;
    const auto linker = USDKLinker::Instance();
    // The test switch wins over the linker; with neither, the app id is sent as 0.
    const int appId = testIds ? kTestAppId : (linker ? linker->appId : 0);
    return {{"channel_id", testIds ? std::string(kTestChannelId) : USDKUtils::UChannelID::Current()},
            {"app_id", std::to_string(appId)},
            {"guid", USDKUtils::UUser::UID()},
            {"version", std::to_string(kProtocolVersion)},
            {"rank_type", "PVP"}};
}

void PVPRequestUrl::GetPvpUserList(ListCallback callback) {
    StartRoutine(getFromServer(BaseUrl() + std::string(kListPath), CommonFields(),
                               {this, [callback](const std::string& text) {
                                    if (callback) callback(RankAnswers::DealArrayData(text));
                                }}));
}

void PVPRequestUrl::SetRanks(const std::string& rank_type, float score, float score_ext,
                             const std::string& blackExtRulesJson, UploadCallback callback) {
    engine::WebFields fields = CommonFields();
    // These are appended, not merged: the common fields already hold a rank_type, so the list
    // carries that name twice, with the caller's value second.
    fields.insert(fields.end(), {{"rank_type", rank_type},
                                 {"black_ext_rules", blackExtRulesJson},
                                 {"score", NumberText(score)},
                                 {"score_ext", NumberText(score_ext)}});
    StartRoutine(getFromServer(BaseUrl() + std::string(kUploadPath), std::move(fields),
                               {this, [callback](const std::string& text) {
                                    const RankAnswers::Upload upload = RankAnswers::ReadUpload(text);
                                    if (callback) callback(upload.score, upload.scoreExt, text);
                                }}));
}

// The address and the fields are taken by value because the routine is suspended at AWAIT and
// outlives the call that started it; references to the caller's temporaries would dangle.
engine::Routine PVPRequestUrl::getFromServer(std::string url, engine::WebFields datas,
                                             engine::Callback<const std::string&> callback) {
    engine::Log::Error("PVPRequestUrl: {}", url);
    engine::WebQuery query = engine::WebQuery::Form(url, datas);
    query.timeoutSeconds = kRankTimeout.Get();
    const engine::WebRequest request(query);
    AWAIT(request);
    if (!request.Error().empty()) engine::Log::Error("PVPRequestUrl: {} failed: {}", url, request.Error());
    // A body that arrives together with an error is not passed on.
    if (callback) callback(request.Error().empty() ? request.Text() : std::string());
}
