#include "platform/publisher/AccountStandIn.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/services/Web.h"
#include "engine/widgets/text/Localization.h"

namespace platform {
namespace {

using engine::Json;

const engine::Setting<std::string> kServerParameters("publisher.parameters", "");
const engine::Setting<std::string> kAccountCountry("publisher.country", "US");

/// The game subscribes to the package list in its first frames.
constexpr int kFramesBeforePackageList = 5;
constexpr const char* kLinkObject = "SDKLinkUI";
constexpr const char* kNicknameKey = "Publisher.Nickname";
constexpr const char* kRefusal = R"({"status":"0"})";

Json ServerOffer(std::string_view section) {
    const auto resource = engine::Resources::Load<engine::TextAsset>("SDK/Server");
    return resource ? Json::Parse(resource->Text()).At(section) : Json();
}

Json ReadParameters(const std::string& assignments) {
    Json parameters = Json::Object{};
    for (const std::string& assignment :
         engine::text::Split(assignments, ';', engine::text::SplitOptions::RemoveEmpty)) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("the setting \"publisher.parameters\" must be key=value;key=value");
        parameters.Set(engine::text::Trim(assignment.substr(0, equals)), assignment.substr(equals + 1));
    }
    return parameters;
}

std::string ServerTimeText() {
    return engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
}

/// The server's clock, unless the settings give the parameter a text of their own.
std::string ServerTimeParameter(const Json& parameters) {
    const Json* configured = parameters.Find("datetimes");
    return configured ? configured->AsString() : ServerTimeText();
}

void Remember(const std::string& key, const std::string& value) {
    engine::Preferences::Get().SetString(key, value);
    engine::Preferences::Get().Save();
}

std::string AccountUid() {
    constexpr const char* kKey = "Publisher.Uid";
    if (!engine::Preferences::Get().HasKey(kKey))
        Remember(kKey, std::to_string(engine::Random::Range(100'000'000, 1'000'000'000)));
    return engine::Preferences::Get().GetString(kKey);
}

std::string AccountNickname() {
    constexpr std::size_t kDigits = 4;
    return engine::Preferences::Get().GetString(kNicknameKey, "Scout" + AccountUid().substr(0, kDigits));
}

std::string Rename(const std::string& nickname) {
    const Json refused = ServerOffer("refusedWords");
    const auto occurs = [&](const Json& word) {
        return engine::text::Contains(engine::text::ToLower(nickname), word.AsString());
    };
    if (engine::text::Trim(nickname).empty() || (refused.IsArray() && std::ranges::any_of(refused.Items(), occurs)))
        return R"({"status":0})";
    Remember(kNicknameKey, nickname);
    return Json(Json::Object{{"status", 1}, {"nickname", nickname}}).Dump();
}

std::string CodeOf(const std::string& typed) {
    return engine::text::ToUpper(engine::text::Trim(typed));
}

/// The answer to a code that is offered and not yet used, which spends it; nothing for any other.
std::optional<std::string> Redeem(const std::string& typed) {
    const std::string code = CodeOf(typed);
    const std::string usedKey = "Publisher.UsedCode." + code;
    const Json codes = ServerOffer("giftCodes");
    if (!codes.Contains(code) || engine::Preferences::Get().HasKey(usedKey)) return std::nullopt;
    Remember(usedKey, ServerTimeText());
    return Json(Json::Object{{"status", "1"}, {"data", codes.At(code)}}).Dump();
}

}  // namespace

AccountStandIn::AccountStandIn() : StandInClass("account.DARUD"), _parameters(ReadParameters(kServerParameters.Get())) {
    Define("initAPI", [this](const JavaCall& call) {
        _pushReceiver = call.Text(3);
        _framesToPackageList = kFramesBeforePackageList;
    });
    Define("exitGame", [](const JavaCall&) { engine::World::Current().RequestQuit(); });
    // The publisher's own pages: the store's page of the game, where a rating is given, and the form for a player's
    // suggestions.
    DefinePage("jumpToGP", "SDK/StorePage", _storePage);
    DefinePage("showActivityDialog", "SDK/FeedbackPage", _feedbackPage);
    DefineIdentity();
    DefineParameters();
    DefineRequests();
}

void AccountStandIn::DefinePage(const std::string& method, const std::string& templatePath,
                                engine::Ref<PublisherSheet>& page) {
    // One at a time: a second call while the page is up changes nothing.
    Define(method, [&page, templatePath](const JavaCall&) {
        if (!page) page = PublisherSheet::Open(templatePath, [](bool) {});
    });
}

void AccountStandIn::DefineIdentity() {
    Define("getUid", [](const JavaCall&) { return AccountUid(); });
    Define("getNickName", [](const JavaCall&) { return AccountNickname(); });
    DefineConstant("getChannelId", "desktop");
    DefineConstant("getCountryCode", kAccountCountry.Get());
    Define("gethelpstr", [](const JavaCall&) { return engine::Localization::Get("PublisherHelp"); });
    Define("getaboutstr", [](const JavaCall&) { return engine::Localization::Get("PublisherAbout"); });
}

void AccountStandIn::DefineParameters() {
    Define("getRemoteStringParam", [this](const JavaCall& call) {
        return call.Text(0) == "datetimes" ? ServerTimeParameter(_parameters) : call.Text(1);
    });
    for (const char* method : {"getRemoteBooleanParam", "getRemoteLongParam", "getRemoteDoubleParam"}) {
        Define(method, [](const JavaCall& call) { return call.All().at(1); });
    }
}

void AccountStandIn::DefineRequests() {
    Define("updateUserInfo", [](const JavaCall& call) { Answer(kLinkObject, call.Text(2), Rename(call.Text(1))); });
    Define("getCDKeyWithCallback", [this](const JavaCall& call) { RedeemForCaller(call.Text(0), call.Text(1)); });
    // The game's receiver of this answer names a refused code itself.
    Define("getCDKey", [this](const JavaCall& call) {
        Answer(_pushReceiver, "onGotCDKey", Redeem(call.Text(0)).value_or(kRefusal));
    });
    Define("uploadRankScoreT", [](const JavaCall& call) { Answer(kLinkObject, call.Text(1), ""); });
    Define("getRanksDataT", [](const JavaCall& call) { Answer(kLinkObject, call.Text(0), ""); });
    DefineAnswer("shareFBWithCallback", 0, "OnResult", "1");
    DefineAnswer("sendGameRequest", 0, "OnResult", "1");
    DefineAnswer("getDynamicChargeConfig", 0, "OnResult", "");
}

void AccountStandIn::RedeemForCaller(const std::string& typed, const std::string& receiver) {
    if (const auto redeemed = Redeem(typed)) return Answer(receiver, "OnResult", *redeemed);
    const auto refuse = [receiver](bool) { Answer(receiver, "OnResult", kRefusal); };
    // The game shows nothing for a code that the service refuses, so the service shows its own notice, one at a time.
    // The refusal comes when the player has read it.
    if (_refusedCode) return refuse(false);
    _refusedCode = PublisherSheet::Open("SDK/GiftCodeRefused", refuse);
    if (!_refusedCode) return refuse(false);
    const std::string code = CodeOf(typed);
    if (code.empty()) {
        return _refusedCode->SetTexts(engine::Localization::Get("PublisherGiftCodeNone"),
                                      engine::Localization::Get("PublisherGiftCodeEmpty"));
    }
    _refusedCode->SetTexts(code, engine::Localization::Get("PublisherGiftCodeRefused"));
}

void AccountStandIn::Work() {
    if (!_framesToPackageList || --*_framesToPackageList > 0) return;
    _framesToPackageList.reset();
    if (engine::Web::Get().IsReachable()) Answer(_pushReceiver, "onGotPackListData", PackageList());
}

std::string AccountStandIn::PackageList() const {
    return Json(Json::Object{{"status", 1},
                             {"param", Json(_parameters).Set("datetimes", ServerTimeParameter(_parameters))}})
        .Dump();
}

}  // namespace platform
