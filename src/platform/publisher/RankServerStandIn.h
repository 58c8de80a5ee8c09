#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Web.h"

namespace platform {

/// Stands in for the arena's rank server: it keeps the scores that players upload beside the authored rivals of
/// `SDK/Ranks`, and answers the rank list. The board is kept in the preferences, so it survives restarts. It does no
/// reset of its own: the game sends the weekly cut itself.
class RankServerStandIn {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Entry {
        std::string uid;
        std::string nickname;
        long long score = 0;
    };

    /// The address at which the game finds the stand-in when no real server is set.
    static constexpr std::string_view kAddress = "inproc://ranks";
    static constexpr size_t kFullBoard = 100;
    static constexpr size_t kTopRows = 50;
    static constexpr size_t kAroundRows = 50;

    /// Reads the rivals and the stored board.
    RankServerStandIn();

    /// `path` is the request's path with its query; the form is the request's body, decoded.
    Reply Handle(std::string_view path, const engine::WebFields& form);

    /// Everyone, best first; equal scores keep the order in which they were first seen.
    std::vector<Entry> Board() const;

private:
    Reply SetRanks(const engine::WebFields& form);
    Reply GetRanks(const engine::WebFields& form) const;
    void Store() const;

    std::vector<Entry> _rivals;
    /// By uid: the players that have uploaded.
    std::map<std::string, Entry> _players;
    std::vector<std::string> _playerOrder;
};

/// Carries web requests: those for the rank stand-in's address it answers inside the process, on a later frame and
/// in the order they came; all others go on to the real network.
class StandInWeb : public engine::Web {
public:
    explicit StandInWeb(std::unique_ptr<engine::Web> network);

    bool IsReachable() const override { return _network->IsReachable(); }
    bool IsOnLocalNetwork() const override { return _network->IsOnLocalNetwork(); }
    void Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) override;
    void Poll() override;

private:
    std::unique_ptr<engine::Web> _network;
    std::unique_ptr<RankServerStandIn> _ranks;
    std::vector<std::pair<engine::WebQuery, std::weak_ptr<engine::WebResponse>>> _waiting;
};

/// Decodes an URL-encoded form body.
engine::WebFields DecodeForm(std::string_view body);

}  // namespace platform
