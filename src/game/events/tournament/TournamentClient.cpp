/*
 * Supplies the settings and reply parsing of a tournament web client, and a mock that answers
 * without a network. Each mock request wraps its callback in an action and hands it to
 * CompleteAfterOneSecond, which waits and then runs it. All mock requests share one success flag,
 * so the alternation runs across the different kinds of request.
 */
#include "game/events/tournament/TournamentClient.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/AppBase.h"
#include "game/app/utils/TextUtils.h"
#include "game/delivery/BuildInfo.h"
#include "game/delivery/switches/IsDebugGetter.h"

REGISTER_TYPE(TournamentClient);
REGISTER_TYPE(MockTournamentClient);

void TournamentClient::Reflect(engine::Type<TournamentClient>& type) {
    type.Field("_urlStaging", &TournamentClient::_urlStaging)
        .Field("_urlProduction", &TournamentClient::_urlProduction)
        .Field("_version", &TournamentClient::_version)
        .Field("_defaultTimeout", &TournamentClient::_defaultTimeout);
}

const std::string& TournamentClient::BaseUrl() const {
    return IsDebugGetter::IsDebug() ? _urlStaging : _urlProduction;
}

std::optional<TournamentClient::Dictionary> TournamentClient::Deserialize(const std::string& text) {
    // Kept apart from the failure below: an empty body gives an empty dictionary, while malformed
    // text or a JSON array gives nullopt.
    if (text.empty()) return Dictionary{};
    const std::optional<engine::Json> reply = engine::Json::TryParse(text);
    if (!reply || !reply->IsObject()) return std::nullopt;
    Dictionary members;
    for (const auto& [key, value] : reply->Members()) members.insert_or_assign(key, value);
    return members;
}

Framework::BuildInfo TournamentClient::GetAppBuildInfo() {
    const Framework::BuildInfo* own = Framework::AppBase::GetBuildInfo();
    // Works on a copy, so the defaults filled in below do not reach the app's own record.
    Framework::BuildInfo info = own ? *own : Framework::BuildInfo{};
    if (info.BuildNumber.empty()) info.BuildNumber = "debug";
    if (info.ProductName.empty()) info.ProductName = "kelvora";
    return info;
}

namespace {

/// 8-4-4-4-12 lower-case hexadecimal digits.
std::string NewHyphenatedGuid() {
    // The slices below need 32 digits without hyphens: 0123456789abcdef0123456789abcdef becomes
    // 01234567-89ab-cdef-0123-456789abcdef.
    const std::string digits = engine::text::ToLower(Utils::NewGuid());
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" + digits.substr(16, 4) +
           "-" + digits.substr(20, 12);
}

}  // namespace

void MockTournamentClient::Reflect(engine::Type<MockTournamentClient>& type) {
    type.Field("_success", &MockTournamentClient::_success);
}

engine::Routine MockTournamentClient::CompleteAfterOneSecond(std::function<void(bool)> action) {
    AWAIT(engine::Seconds(1));
    // Read after the wait, so the order of completion decides who succeeds. Starting from false,
    // the first answer fails, the second succeeds and the third fails.
    const bool success = _success;
    _success = !_success;
    action(success);
}

void MockTournamentClient::RegisterPlayer(engine::Callback<bool, std::string> done) {
    // The id is made when the answer is given, and is passed on failure as well.
    StartRoutine(CompleteAfterOneSecond([done](bool success) { done(success, NewHyphenatedGuid()); }));
}

void MockTournamentClient::GetTopList(engine::Callback<bool, Entries, int> done) {
    StartRoutine(CompleteAfterOneSecond([done](bool success) { done(success, std::nullopt, -1); }));
}

void MockTournamentClient::GetPlayerRank(engine::Callback<bool, Entries> done) {
    StartRoutine(CompleteAfterOneSecond([done](bool success) { done(success, std::nullopt); }));
}

void MockTournamentClient::GetRewards(TournamentClient::Dictionary rewards,
                                      engine::Callback<bool, std::shared_ptr<TournamentClient::Dictionary>> done) {
    // std::function needs a copyable action; the shared pointer lets its copies refer to one
    // dictionary instead of duplicating it.
    auto prepared = std::make_shared<TournamentClient::Dictionary>(std::move(rewards));
    StartRoutine(CompleteAfterOneSecond([done, prepared](bool success) { done(success, prepared); }));
}
