#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Framework {
class BuildInfo;
}

namespace engine {
class Json;
}

/// What the tournament manager holds of a tournament server.
class AbstractTournamentClient : public engine::Component {};

/// The shell of a client of a tournament web service: where it is, which version it speaks, how long a request may
/// take, how a reply is read and which build asks.
class TournamentClient : public AbstractTournamentClient {
public:
    using Dictionary = std::map<std::string, engine::Json>;

    static void Reflect(engine::Type<TournamentClient>& type);

    /// The production service: no build of the game is a debug one.
    const std::string& BaseUrl() const;
    const std::string& Version() const { return _version; }
    float DefaultTimeout() const { return _defaultTimeout; }
    /// An empty text is an empty reply; none for a reply that is not a JSON object.
    static std::optional<Dictionary> Deserialize(const std::string& text);
    /// The game's build record, or an empty one, with a build number and a product name in any case.
    static Framework::BuildInfo GetAppBuildInfo();

private:
    std::string _urlStaging;
    std::string _urlProduction;
    std::string _version;
    float _defaultTimeout = 10;
};

/// A place in a tournament's ranking.
struct TournamentRankEntry {
    std::string Name;
    int Score = 0;
    int Rank = 0;
};

/// Answers every tournament request by itself one second of game time later, failing and succeeding in turn.
class MockTournamentClient : public AbstractTournamentClient {
public:
    using Entries = std::optional<std::vector<TournamentRankEntry>>;

    static void Reflect(engine::Type<MockTournamentClient>& type);

    /// With a new id.
    void RegisterPlayer(engine::Callback<bool, std::string> done);
    /// With no list and no position.
    void GetTopList(engine::Callback<bool, Entries, int> done);
    /// With no list.
    void GetPlayerRank(engine::Callback<bool, Entries> done);
    /// With the dictionary it was given.
    void GetRewards(TournamentClient::Dictionary rewards,
                    engine::Callback<bool, std::shared_ptr<TournamentClient::Dictionary>> done);

    engine::Routine CompleteAfterOneSecond(std::function<void(bool)> action);

private:
    bool _success = false;
};
