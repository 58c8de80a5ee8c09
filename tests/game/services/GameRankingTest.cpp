/*
 * Sends scores through a real HTTP client to a small local server and checks both the reported
 * outcome and the exact requests made. A score starts with a lookup of the player, followed by
 * creation if the player is unknown, or goes straight to an update if the player's id is already
 * known. Answers come back while frames run, so the tests alternate between running frames and
 * short sleeps until the callback has been called.
 */
#include "game/services/friends/GameRanking.h"

#include <thread>

#include "engine/services/ServicePump.h"
#include "platform/desktop/services/CurlWeb.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

class GameRankingTest : public EngineTest {
protected:
    GameRankingTest() {
        engine::Web::Install<platform::CurlWeb>();
        engine::SystemOf<engine::ServicePump>();
    }

    /// The outcome, then the requests that it took.
    std::string SendScore(const std::string& friendId, int score) {
        // Remembers how many requests earlier calls in the same test have made, so that only the
        // new ones are added to the outcome.
        const std::size_t before = server.Requests().size();
        std::string outcome;
        ranking.SendFacebookUserScore(friendId, score,
                                      {&ranking, [&](bool sent) { outcome = sent ? "sent" : "failed"; }});
        // Frames have to run for the answer to be delivered, and the sleep leaves the server time
        // to reply. An empty outcome means that the callback has not come yet, so the loop relies
        // on it being called for failures too.
        for (; outcome.empty(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) RunFrames();
        const auto requests = server.Requests();
        for (const auto& request : std::span(requests).subspan(before))
            outcome += ", " + request.method + " " + request.url;
        return outcome;
    }

    // Declared before the ranking, whose constructor needs the server's address; it is also
    // destroyed after it.
    test::LoopbackServer server;
    GameRanking ranking{server.Url("/")};
};

TEST_F(GameRankingTest, CreatesAnUnknownPlayerOnceAndEscapesIds) {
    server.Serve("/players", R"({"player": {"id": "7/8", "fb_uid": "a/b?", "score": 5}})");
    // Nothing is served for the lookup, so the player counts as unknown and is created. The id is
    // escaped in the address, where a/b? becomes a%2Fb%3F, but stays unescaped in the JSON body.
    EXPECT_EQ(SendScore("a/b?", 5), "sent, GET /facebook_players/a%2Fb%3F, POST /players");
    EXPECT_EQ(engine::Json::Parse(server.Requests().back().body),
              engine::Json::Parse(R"({"player": {"fb_uid": "a/b?", "score": "5"}})"));

    // The route is given in its decoded form while the request carries 7%2F8. No lookup precedes
    // the PUT, because the id 7/8 was learnt from the creation answer.
    server.Serve("/players/7/8", "{}");
    EXPECT_EQ(SendScore("a/b?", 9), "sent, PUT /players/7%2F8");
    EXPECT_EQ(GameRanking::BuildFbIdsUrlParams({"1", "2&x=3"}), "fb_uids[]=1&fb_uids[]=2%26x%3D3&");
}

TEST_F(GameRankingTest, AFailingOrGarbledServiceIsAFailure) {
    // A server error is not the same as an unknown player: it ends the attempt, and no creation
    // request follows.
    server.Serve("/facebook_players/1", "", 500);
    EXPECT_EQ(SendScore("1", 5), "failed, GET /facebook_players/1");

    // In turn: no JSON at all, an array, a player that is no object, and a player whose score is
    // no number. Each round looks the player up again, so a garbled answer leaves no known player
    // behind.
    for (const char* garbled :
         {"<html>", "[]", R"({"player": 3})", R"({"player": {"id": 1, "fb_uid": 2, "score": "many"}})"}) {
        server.Serve("/players", garbled);
        EXPECT_EQ(SendScore("2", 5), "failed, GET /facebook_players/2, POST /players") << garbled;
    }
}

TEST_F(GameRankingTest, ACutAnswerOrAnAbsentServiceIsAFailure) {
    // The reply would name a valid player if it arrived whole. Being cut short makes it a failed
    // lookup, which must not lead to a creation.
    server.Handle("/facebook_players/5", [](const engine::WebQuery&) {
        return test::LoopbackServer::Reply{.body = R"({"player": {"id": "6", "fb_uid": "5", "score": 5}})",
                                           .cutAfter = 12};
    });
    EXPECT_EQ(SendScore("5", 5), "failed, GET /facebook_players/5");

    // The ranking has to outlive the server whose address it uses. The block ends the server's
    // life, so nothing answers at that address when the score is sent.
    std::optional<GameRanking> absent;
    {
        const test::LoopbackServer gone;
        absent.emplace(gone.Url("/"));
    }
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> sent;
    absent->SendFacebookUserScore("5", 5, {&*absent, [&](bool ok) { sent = ok; }});
    for (; !sent; std::this_thread::sleep_for(std::chrono::milliseconds(1))) RunFrames();
    EXPECT_FALSE(*sent);
}

TEST_F(GameRankingTest, APlayerInAnErrorAnswerIsNoPlayer) {
    constexpr const char* kPlayer = R"({"player": {"id": "4", "fb_uid": "3", "score": 5}})";
    server.Serve("/facebook_players/3", kPlayer, 500);
    EXPECT_EQ(SendScore("3", 5), "failed, GET /facebook_players/3");

    // With 404 the lookup goes on to creation even though the body holds a player, and the 503
    // then makes the creation fail despite its equally complete body.
    server.Serve("/facebook_players/3", kPlayer, 404);
    server.Serve("/players", kPlayer, 503);
    EXPECT_EQ(SendScore("3", 5), "failed, GET /facebook_players/3, POST /players");

    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // list. A failed query must give no list, which differs from an empty one.
    std::optional<std::optional<std::vector<GameRanking::UserPtr>>> listed;
    server.Serve("/facebook_players/list", R"({"players": [{"id": "4", "fb_uid": "3", "score": 5}]})", 500);
    ranking.QueryFacebookUserList({"3"}, {&ranking, [&](const auto& users, bool) { listed = users; }});
    for (; !listed; std::this_thread::sleep_for(std::chrono::milliseconds(1))) RunFrames();
    EXPECT_FALSE(*listed);
}
