/*
 * Reads and writes player scores on a REST service and caches the players by Facebook id. Requests
 * go through Rest::processRequest, and each reply is parsed, put in the cache and handed to the
 * caller's callback. SendFacebookUserScore joins the steps: it uses the cached player, else
 * queries for one, and creates the player if the service has none.
 */
#include "game/services/friends/GameRanking.h"

#include "engine/core/Text.h"
#include "engine/services/Web.h"
#include "game/app/time/BackgroundWorker.h"
#include "game/tools/JsonText.h"

namespace {

using engine::Json;

// Request and handler are taken by value, so they live in the routine for as long as it waits.
engine::Routine AwaitRestReply(engine::WebRequest request, GameRanking::Rest::Handler handler) {
    AWAIT(request);
    // A body that is not valid JSON arrives as a default Json with no error of its own, so
    // handlers must check the reply's shape too.
    handler(request.Error(), Json::TryParse(request.Text()).value_or(Json()));
}

// Tells "no such player" from other failures by finding 404 in the error text. Callers treat it as
// an answer, not as a failed request.
bool IsUnknownPlayer(const std::string& error) {
    return engine::text::Contains(error, "404");
}

std::string PlayerDocument(Json::Object player) {
    return Json(Json::Object{{"player", std::move(player)}}).Dump();
}

}  // namespace

void GameRanking::Rest::processRequest(const std::string& path, const char* verb, const std::string& raw,
                                       Handler handler) const {
    engine::WebQuery query{.url = baseUrl + path, .method = verb, .body = raw};
    // The JSON content type is sent only when there is a body.
    if (!raw.empty()) query.headers = {{"Content-Type", "application/json"}};
    BackgroundWorker::Instance()->StartRoutine(AwaitRestReply(engine::WebRequest(query), std::move(handler)));
}

GameRanking::UserPtr GameRanking::UpdateUserScore(const std::string& id, const std::string& facebookId, int score) {
    // Creates an empty entry for a new id, which the next line fills. A known player keeps its
    // object, so everyone holding the pointer sees the new score.
    UserPtr& user = _facebookIdMap[facebookId];
    if (!user) user = std::make_shared<User>(User{id, facebookId});
    user->Score = score;
    return user;
}

std::optional<GameRanking::User> GameRanking::ParseUserData(const Json* player) {
    const auto score = player ? JsonText::IntOf(*player, "score") : std::nullopt;
    // A null `player` leaves `score` empty, so the test stops before the pointer is used.
    if (!score || !player->Contains("id") || !player->Contains("fb_uid")) return std::nullopt;
    return User{JsonText::Of(*player, "id"), JsonText::Of(*player, "fb_uid"), *score};
}

GameRanking::UserPtr GameRanking::CacheUser(const std::optional<User>& player) {
    return player ? UpdateUserScore(player->Id, player->FacebookId, player->Score) : nullptr;
}

std::string GameRanking::BuildFbIdsUrlParams(const std::vector<std::string>& facebookIds) {
    std::string parameters;
    // Ids 1 and 2 give "fb_uids[]=1&fb_uids[]=2&"; an empty list gives an empty text.
    for (const std::string& id : facebookIds) parameters += "fb_uids[]=" + engine::text::UrlEncode(id) + "&";
    return parameters;
}

// The flag passed to `result` says whether the service answered. An unknown player gives null and
// true, any other error null and false.
void GameRanking::QueryFacebookUser(const std::string& facebookId, engine::Callback<UserPtr, bool> result) {
    const auto onReply = [this, result](const std::string& error, const Json& reply) {
        if (!error.empty()) return result(nullptr, IsUnknownPlayer(error));
        result(CacheUser(ParseUserResponse(reply)), true);
    };
    _rest.get("facebook_players/" + engine::text::UrlEncode(facebookId), {this, onReply});
}

void GameRanking::QueryFacebookUserList(const std::vector<std::string>& facebookIds,
                                        engine::Callback<const std::optional<std::vector<UserPtr>>&, bool> result) {
    const auto onReply = [this, result](const std::string& error, const Json& reply) {
        if (!error.empty()) return result(std::nullopt, IsUnknownPlayer(error));
        if (!reply.IsObject()) return result(std::nullopt, true);
        std::vector<UserPtr> users;
        if (const Json* players = reply.Find("players"); players && players->IsArray()) {
            for (const Json& player : players->Items()) users.push_back(CacheUser(ParseUserData(&player)));
        }
        // Entries that could not be parsed are dropped, so the result can be shorter than the
        // requested list and must be matched by id, not by position.
        std::erase(users, nullptr);
        result(users, true);
    };
    _rest.get("facebook_players/list?" + BuildFbIdsUrlParams(facebookIds), {this, onReply});
}

void GameRanking::CreateRemoteFacebookUser(const std::string& facebookId, int score, engine::Callback<UserPtr> result) {
    const auto onReply = [this, score, result](const std::string& error, const Json& reply) {
        const UserPtr user = error.empty() ? CacheUser(ParseUserResponse(reply)) : nullptr;
        // The score that was sent replaces the one in the reply, and since the object is shared,
        // the cache changes with it.
        if (user) user->Score = score;
        result(user);
    };
    _rest.post("players", PlayerDocument({{"fb_uid", facebookId}, {"score", std::to_string(score)}}), {this, onReply});
}

void GameRanking::SendUserScore(const User& user, int score, engine::Callback<bool> result) {
    // Success depends on the error text alone; the reply's body is ignored.
    const auto onReply = [result](const std::string& error, const Json&) { result(error.empty()); };
    _rest.put("players/" + engine::text::UrlEncode(user.Id), PlayerDocument({{"score", std::to_string(score)}}),
              {this, onReply});
}

void GameRanking::SendFacebookUserScore(const std::string& facebookId, int score, engine::Callback<bool> result) {
    // Captures copies, because the reply can arrive after the caller's arguments are gone.
    const auto onQueried = [this, facebookId, score, result](UserPtr user, bool answered) {
        if (user) return SendUserScore(*user, score, result);
        // Only a definite answer without a player leads to creating one; after a failed request
        // the player may well exist.
        if (!answered) return result(false);
        CreateRemoteFacebookUser(facebookId, score, {this, [result](UserPtr created) { result(created != nullptr); }});
    };
    // A cached player saves the query, and its score is sent straight away.
    if (_facebookIdMap.contains(facebookId)) return onQueried(_facebookIdMap.at(facebookId), true);
    QueryFacebookUser(facebookId, {this, onQueried});
}
