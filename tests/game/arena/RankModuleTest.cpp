/*
 * Drives the rank module through its two ways out: a faked Java class on the device and a test
 * hook in the editor. On the device a request names a callback method, and the answer arrives
 * later as a message to the SDK's scene object. In the editor the hook answers inside the request
 * itself. Refused requests also answer at once, so no caller is left waiting. Helper, hook and
 * editor flag outlive a single test and are put back by the fixture.
 */
#include "game/arena/ranks/CommonPVPRank.h"
#include "game/arena/ranks/CommonRank.h"
#include "game/arena/ranks/ICommonRank.h"
#include "game/tools/UDataSupport.h"
#include "game/tools/utilities/TestHelper.h"
#include "support/EngineTest.h"

/// The rank module over the SDK's Java class, and over the editor's test hook.
class RankModuleTest : public EngineTest {
protected:
    RankModuleTest() {
        URankModuleHelper::Reset();
        // Answers from Java are addressed to a scene object by this name, so it must exist before
        // the first one is posted.
        engine::SceneObject::Create("SDKLinkUI");
    }
    ~RankModuleTest() override {
        URankModuleHelper::Reset();
        // The hook captures a test's local variables by reference and must not stay behind once
        // the test has ended.
        UCommonModule::TestHelper::module = nullptr;
        services.device.isEditor = false;
    }

    // Stores the answer in the caller's variable by reference, so that variable has to outlive the
    // request. An optional tells an empty answer from none.
    static CommonPVPRank::Answer Into(std::optional<std::string>& text) {
        return {engine::NoOwner, [&text](const std::string& answer) { text = answer; }};
    }
    // Plays the Java side: posts a message for the named method and runs two frames so that it
    // gets delivered.
    void Answer(const std::string& method, const std::string& text) {
        services.java.Post({"SDKLinkUI", method, text});
        RunFrames(2);
    }
};

TEST_F(RankModuleTest, CallsTheJavaClassAndTakesItsAnswerOnTheSdksObject) {
    std::optional<std::string> ranks, rival;
    CommonPVPRank::Instance()->GetPvpRank("PVP", 0, 100, true, Into(ranks));
    const auto calls = services.java.CallsTo("getPvpRankT");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, std::string(UConstants::PKG_PATH) + "sdk.account.RankAPI");
    // The last argument is the name of the method that Java is to call with the result.
    EXPECT_EQ(calls[0].args, (engine::JavaArgs{std::string("PVP"), 0, 100, true, std::string("OnGetPvpRankCallback")}));
    // Nothing may arrive before Java has answered, in contrast to a refused request.
    EXPECT_FALSE(ranks);
    Answer("OnGetPvpRankCallback", R"({"ranks":[]})");
    EXPECT_EQ(ranks, R"({"ranks":[]})");

    // An answer goes to its own kind only.
    CommonPVPRank::Instance()->GetPvpRival("PVP", "1001", Into(rival));
    // Answers a kind nobody asked for while the rival request is still open; that request must not
    // take it.
    Answer("OnGetPvpNearUsersCallback", "near");
    EXPECT_FALSE(rival);
    // Using Instance several times must not have added a second component.
    EXPECT_EQ(engine::FindComponents<CommonPVPRank>().size(), 1u);
}

TEST_F(RankModuleTest, ARefusedRequestAnswersAtOnceAndLeavesTheOtherKindsAlone) {
    // With the class missing, the Java call cannot be made and the request is refused.
    services.java.missingClasses.insert(std::string(UConstants::PKG_PATH) + "sdk.account.RankAPI");
    std::optional<std::string> rival, upload, action;
    CommonPVPRank::Instance()->SetPvpRank("PVP", 5, Into(upload));
    // The upload was refused too and has had its answer. Clearing it shows whether the rival's
    // refusal wrongly calls the upload's callback a second time.
    upload.reset();
    CommonPVPRank::Instance()->GetPvpRival("PVP", "1001", Into(rival));
    EXPECT_EQ(rival, "");
    EXPECT_FALSE(upload);

    // The Android back end has no generic channel: the refusal names the action.
    CommonPVPRank::Instance()->getCommonPVPData("season", nullptr, Into(action));
    EXPECT_EQ(action, R"({"actionCode":"season"})");
    EXPECT_TRUE(services.java.CallsTo("getCommonDataT").empty());
}

TEST_F(RankModuleTest, ActionAnswersReachOnlyTheCallbackOfTheirAction) {
    std::optional<std::string> season;
    services.java.missingClasses.insert(std::string(UConstants::PKG_PATH) + "sdk.account.RankAPI");
    CommonPVPRank::Instance()->getCommonPVPData("season", nullptr, Into(season));
    // The refusal has already filled this. The callback stays registered for its action all the
    // same, which the last answer of this test relies on.
    season.reset();
    for (const char* text :
         {"", "not json", "[1]", R"({"rank":3})", R"({"actionCode":"other"})", R"({"actionCode":7})"}) {
        CommonPVPRank::Instance()->OnGetCommonPVPDataCallback(text);
        EXPECT_FALSE(season) << text;
    }
    CommonPVPRank::Instance()->OnGetCommonPVPDataCallback(R"({"actionCode":"season","left":2})");
    EXPECT_EQ(season, R"({"actionCode":"season","left":2})");
}

TEST_F(RankModuleTest, TheEditorHandsEveryRequestToItsTestHook) {
    services.device.isEditor = true;
    std::vector<std::pair<std::string, engine::WebFields>> requests;
    std::string reply;
    // Records each request and answers it before returning, so the checks below need no frames.
    // The reply is captured by reference, and assigning it sets what the next request gets.
    UCommonModule::TestHelper::module = [&](const std::string& tag, const std::string& plat,
                                            const engine::WebFields& fields, UCommonModule::TestHelper::Answer answer) {
        EXPECT_EQ(plat, "GP");
        requests.emplace_back(tag, fields);
        answer(reply);
    };

    std::optional<std::tuple<float, float, std::string>> uploaded;
    reply = R"({"data":{"score":"1230","score_ext":0}})";
    CommonRank::Instance()->SetRanks("PVP", 1230, "", {engine::NoOwner, [&](float s, float e, const std::string& t) {
                                                           uploaded = {s, e, t};
                                                       }});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "ranks_setRanks");
    EXPECT_EQ(
        requests[0].second,
        (engine::WebFields{{"rank_type", "PVP"}, {"black_ext_rules", ""}, {"score", "1230"}, {"score_ext", "-1"}}));
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(std::get<0>(*uploaded), 1230);
    EXPECT_EQ(std::get<1>(*uploaded), 0);

    std::optional<CommonRankData> list;
    // The own rank is text and still reads as 9. The bare 3 among the entries is no object and is
    // skipped, which leaves two of three.
    reply = R"({"myRank":{"uid":"7","rank":"9","score":40},"data":[{"uid":"1","score":"x"},3,{"uid":"2","rank":1}]})";
    CommonRank::Instance()->GetRanks("PVP", 20, "", {engine::NoOwner, [&](const CommonRankData& d) { list = d; }});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->myRank.rankNum, 9);
    ASSERT_EQ(list->ranks.size(), 2u);
    EXPECT_EQ(list->ranks[0].score, 0) << "a score that is no number reads as 0";
    EXPECT_EQ(list->ranks[1].score, -1) << "a missing score reads as -1";

    std::optional<std::string> action;
    reply = R"({"left":2})";
    CommonPVPRank::Instance()->getCommonPVPData("season", nullptr, Into(action));
    EXPECT_EQ(requests.back().first, "commonpvp_commonInterface");
    // The hook's reply names no action, so the module adds the code of the action that was asked
    // for.
    EXPECT_EQ(action, R"({"left":2,"actionCode":"season"})");

    std::optional<std::string> ranks;
    reply = "board";
    CommonPVPRank::Instance()->GetPvpRank("PVP", 0, 100, false, Into(ranks));
    EXPECT_EQ(requests.back().second,
              (engine::WebFields{{"startR", "0"}, {"endR", "100"}, {"type", "PVP"}, {"old", "0"}}));
    EXPECT_EQ(ranks, "board");
}

TEST_F(RankModuleTest, WithoutATestHookTheEditorRefusesEverything) {
    services.device.isEditor = true;
    std::optional<std::string> archive;
    CommonPVPRank::Instance()->GetPvpArchive("PVP", Into(archive));
    // No frames have run, so the refusal came from within the call, with an empty text.
    EXPECT_EQ(archive, "");
    EXPECT_EQ(CommonRank::ParseCommonRankData("{broken").ranks.size(), 0u);
}
