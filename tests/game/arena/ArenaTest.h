#pragma once

#include "engine/core/Json.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/arena/PVPDataManager.h"
#include "platform/publisher/RankServerStandIn.h"
#include "support/AppTest.h"
#include "support/FakeWeb.h"

/// The rank server's stand-in behind the fake network, made on the first request.
struct StandInRanks {
    void ServeOn(test::FakeWeb& web) {
        web.Handle("inproc://ranks", [this](const engine::WebQuery& query, engine::WebResponse& response) {
            if (silent) return;
            if (!ranks) ranks = std::make_unique<platform::RankServerStandIn>();
            const auto reply = ranks->Handle(query.url.substr(platform::RankServerStandIn::kAddress.size()),
                                             test::FormFields(query.body));
            response.body = reply.body;
            response.Finish(reply.status);
        });
    }

    bool silent = false;
    std::unique_ptr<platform::RankServerStandIn> ranks;
};

/// The game with the rank server's stand-in behind the fake network, which records every request.
class ArenaTest : public AppTest, protected StandInRanks {
protected:
    ArenaTest() { ServeOn(services.web); }

    static PVPDataManager& Arena() { return *PVPDataManager::Instance(); }

    /// The uploads made so far, by the score they carried.
    std::vector<std::string> UploadedScores() const {
        std::vector<std::string> scores;
        for (const auto& query : services.web.queries) {
            if (!query.url.ends_with("/ranks/setRanks?")) continue;
            for (const auto& [name, value] : test::FormFields(query.body)) {
                if (name == "score") scores.push_back(value);
            }
        }
        return scores;
    }

    void SetScore(int score) {
        UPlayerUtils::Save("SavePVPScore", score);
        RunFrames(3);
    }
};
