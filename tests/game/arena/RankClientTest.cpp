#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Json.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/ranks/PVPRequestUrl.h"
#include "game/sdk/USDKUtils.h"
#include "platform/desktop/services/CurlWeb.h"
#include "platform/publisher/RankServerStandIn.h"
#include "support/AppTest.h"
#include "support/FakeWeb.h"
#include "support/LoopbackServer.h"

/// The rank client over real HTTP on loopback.
class RankClientTest : public AppTest {
protected:
    RankClientTest() {
        Launch();
        engine::Web::Install<platform::StandInWeb>(std::make_unique<platform::CurlWeb>());
        // The server is a member and so is already constructed when this body asks for its
        // address.
        services.settings.Set("arena.rankServer", server.Url());
        // Short, so that the test with a silent server does not have to wait long for the client
        // to give up.
        services.settings.Set("arena.rankTimeoutSeconds", 0.3f);
    }

    /// Runs frames in real time, since the server answers on its own thread.
    bool RunRealUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition that came true in the last frame before the deadline
        // still counts.
        return condition();
    }

    // An empty optional means that no callback came in time; an empty list inside it means that
    // the client answered but had nothing to give.
    std::optional<CommonRankData> List() {
        std::optional<CommonRankData> answer;
        PVPRequestUrl::instance->GetPvpUserList({engine::NoOwner, [&](const CommonRankData& data) { answer = data; }});
        EXPECT_TRUE(RunRealUntil([&] { return answer.has_value(); }));
        return answer;
    }

    // Returns the score the client reports back: the one the server kept, or -1 if the upload
    // failed.
    std::optional<float> Upload(float score) {
        std::optional<float> answer;
        PVPRequestUrl::instance->SetRanks("PVP", score, 0, "",
                                          {engine::NoOwner, [&](float s, float, const std::string&) { answer = s; }});
        EXPECT_TRUE(RunRealUntil([&] { return answer.has_value(); }));
        return answer;
    }

    /// The stand-in's handler, behind a real server.
    void ServeStandIn() {
        _standIn = std::make_unique<platform::RankServerStandIn>();
        server.Handle("/ranks/setRanks", [this](const engine::WebQuery& query) { return Answer(query); });
        server.Handle("/ranks/getR", [this](const engine::WebQuery& query) { return Answer(query); });
    }

    test::LoopbackServer::Reply Answer(const engine::WebQuery& query) {
        const std::scoped_lock lock(_standInLock);
        if (!_standIn) _standIn = std::make_unique<platform::RankServerStandIn>();
        const auto reply = _standIn->Handle(query.url, test::FormFields(query.body));
        return {reply.body, reply.status};
    }

    test::LoopbackServer server;

private:
    std::mutex _standInLock;
    std::unique_ptr<platform::RankServerStandIn> _standIn;
};

TEST_F(RankClientTest, TalksToTheStandInsHandlerOverHttp) {
    ServeStandIn();
    EXPECT_EQ(Upload(1230), 1230);
    const engine::WebFields sent = test::FormFields(server.Requests().back().body);
    // Compares names, values and their order. The client sends rank_type twice, so the fields must
    // be kept as a sequence and not as a map.
    EXPECT_THAT(sent, testing::ElementsAre(testing::Pair("channel_id", testing::_), testing::Pair("app_id", testing::_),
                                           testing::Pair("guid", USDKUtils::UUser::UID()),
                                           testing::Pair("version", "10"), testing::Pair("rank_type", "PVP"),
                                           testing::Pair("rank_type", "PVP"), testing::Pair("black_ext_rules", ""),
                                           testing::Pair("score", "1230"), testing::Pair("score_ext", "0")));
    // A negative upload is accepted, but the score kept for it is 0.
    EXPECT_EQ(Upload(-4), 0);

    const auto list = List();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ranks.size(), 100);
    EXPECT_TRUE(list->hasMyRank);
    EXPECT_EQ(list->myRank.uid, USDKUtils::UUser::UID());
    EXPECT_EQ(list->myRank.score, 0);
    // With a score of 0 the player is outside the 100 listed entries, so the own rank can only
    // come from the separate own entry.
    EXPECT_GT(list->myRank.rankNum, 100);
    EXPECT_EQ(list->ranks.front().rankNum, 1);
    EXPECT_GE(list->ranks.front().score, list->ranks.back().score);
}

TEST_F(RankClientTest, AnswersEveryCallbackWhenTheServerIsDownSilentOrTalksNonsense) {
    std::promise<void> release;
    // The handler holds the request until the promise is fulfilled. A shared future lets more than
    // one request wait for it.
    server.Handle("/ranks/getR", [released = release.get_future().share()](const engine::WebQuery&) {
        released.wait();
        return test::LoopbackServer::Reply{};
    });
    const auto silent = List();
    // Released only after List has returned, which proves that the client gave up by itself while
    // the server still held the request.
    release.set_value();
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->ranks.empty());
    EXPECT_EQ(silent->data, "");

    // Three kinds of bad answer: text that is no JSON, valid JSON with unusable values, and JSON
    // that breaks off.
    for (const char* nonsense : {"<html>oops</html>", R"({"data":[{"uid":"-3","score":"many"}]})", "{\"data\":"}) {
        server.Serve("/ranks/getR", nonsense);
        server.Serve("/ranks/setRanks", nonsense);
        const auto list = List();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->ranks.empty()) << nonsense;
        EXPECT_EQ(Upload(10), -1) << nonsense;
    }

    // Nothing is expected to listen on this port, so the connection itself fails and no answer
    // arrives.
    services.settings.Set("arena.rankServer", std::string("http://127.0.0.1:1"));
    ASSERT_TRUE(List());
    EXPECT_EQ(Upload(10), -1);
}

TEST_F(RankClientTest, ADownServerStillGivesSevenOpponentsAndKeepsTheRecord) {
    services.settings.Set("arena.rankServer", std::string("http://127.0.0.1:1"));
    UPlayerUtils::Save("SavePVPScore", 140);
    UPlayerUtils::Save("SavePVPRank", 33);
    std::optional<std::vector<PVPUser>> fight;
    PVPDataManager::Instance()->GetPVPFightList(
        {engine::NoOwner, [&](const std::vector<PVPUser>& users) { fight = users; }});
    ASSERT_TRUE(RunRealUntil([&] { return fight.has_value(); }));
    EXPECT_EQ(fight->size(), 7);
    // With no server the seven opponents are all made up, which their names show.
    for (const PVPUser& user : *fight) EXPECT_THAT(user.nickname, testing::StartsWith("User_"));
    EXPECT_EQ(PVPDataManager::Instance()->GetPVPScore(), 140);
    EXPECT_EQ(PVPDataManager::Instance()->GetPVPRank(), 33);
}
