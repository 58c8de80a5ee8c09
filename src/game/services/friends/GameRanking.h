#pragma once

#include <map>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

/// The client of a friends leaderboard on a REST service, keyed by the players' social ids. The game makes none.
/// Failures reach the callbacks only; once the client is gone, nothing is called back.
class GameRanking : public engine::Entity {
public:
    struct User {
        std::string Id;
        std::string FacebookId;
        int Score = 0;
    };
    using UserPtr = std::shared_ptr<User>;

    /// The transport: JSON in both directions.
    class Rest {
    public:
        /// The error is empty on success; the reply is null unless it is JSON.
        using Handler = engine::Callback<const std::string&, const engine::Json&>;

        explicit Rest(std::string url) : baseUrl(std::move(url)) {}

        void get(const std::string& path, Handler handler) const {
            processRequest(path, "GET", {}, std::move(handler));
        }
        void post(const std::string& path, const std::string& payload, Handler handler) const {
            processRequest(path, "POST", payload, std::move(handler));
        }
        void put(const std::string& path, const std::string& payload, Handler handler) const {
            processRequest(path, "PUT", payload, std::move(handler));
        }

    private:
        void processRequest(const std::string& path, const char* verb, const std::string& raw, Handler handler) const;

        std::string baseUrl;
    };

    explicit GameRanking(std::string baseUrl) : _rest(std::move(baseUrl)) {}

    /// The flag says whether the service answered; an unknown player is such an answer.
    void QueryFacebookUser(const std::string& facebookId, engine::Callback<UserPtr, bool> result);
    void QueryFacebookUserList(const std::vector<std::string>& facebookIds,
                               engine::Callback<const std::optional<std::vector<UserPtr>>&, bool> result);
    void CreateRemoteFacebookUser(const std::string& facebookId, int score, engine::Callback<UserPtr> result);
    void SendUserScore(const User& user, int score, engine::Callback<bool> result);
    /// Finds or creates the player first if need be.
    void SendFacebookUserScore(const std::string& facebookId, int score, engine::Callback<bool> result);

    /// The cache's entry, which keeps the id it was made with.
    UserPtr UpdateUserScore(const std::string& id, const std::string& facebookId, int score);
    void Reset() { _facebookIdMap.clear(); }
    static std::string BuildFbIdsUrlParams(const std::vector<std::string>& facebookIds);

    /// Nothing when there is no player map, a field is missing or the score is not a number.
    static std::optional<User> ParseUserData(const engine::Json* player);
    /// Through the reply's "player" map.
    static std::optional<User> ParseUserResponse(const engine::Json& reply) {
        return ParseUserData(reply.Find("player"));
    }

private:
    /// Null for a player that cannot be read.
    UserPtr CacheUser(const std::optional<User>& player);

    Rest _rest;
    std::map<std::string, UserPtr> _facebookIdMap;
};
