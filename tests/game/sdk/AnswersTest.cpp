/*
 * Plays the Java side of the SDK by hand and checks what the game makes of its answers. The
 * fixture starts the SDK, a test makes a request, and Answer or Send then delivers a reply under a
 * receiver and message name. What callers are told piles up in vectors, so a check proves both
 * what came and that nothing more did. Many replies are garbled, incomplete or repeated, and the
 * tests show which are skipped, which fall back to a default and which still end the request.
 */
#include "engine/core/Random.h"
#include "game/delivery/switches/GeneralControl.h"
#include "game/sdk/GameEvents.h"
#include "game/sdk/SdkTest.h"
#include "game/sdk/channels/account/User_GP.h"
#include "game/sdk/gifts/UShowGiftsBoxManager.h"
#include "game/sdk/logs/ULogPage.h"
#include "game/sdk/playgames/PlayGameAPI.h"

using testing::ElementsAre;

class SdkAnswersTest : public SdkTest {
protected:
    SdkAnswersTest() { Start(); }

    // The param must itself be JSON text, because it is pasted unquoted into the envelope:
    // {"GeneralControl": 0} becomes {"status": 1, "param": {"GeneralControl": 0}}.
    void PushPackageList(const std::string& param) {
        Send("JavaCallback11", "onGotPackListData", R"({"status": 1, "param": )" + param + "}");
    }

    const std::string invalid = "无效的操作";
};

TEST_F(SdkAnswersTest, AGiftCodeIsGrantedOnceByWhoeverIsThere) {
    // A reward reads as type, item and count, so 1_1_50 is 50 of item 1.
    const std::string gift = R"({"status": "1", "data": ["1_1_50"]})";
    USDKUtils::UCommon::GetCDKeyData("CODE", Result());
    Answer("getCDKeyWithCallback", 1, "OnResult", gift);
    EXPECT_THAT(outcomes, ElementsAre(true));
    // With the caller still there, the bridge only reports success and leaves the granting to him.
    // Further down the panel that owns the callback is gone before the answer, so the bridge
    // grants the 50 itself and the callback must not run.
    EXPECT_EQ(player->items[1], 0);

    const auto panel = engine::SceneObject::Create("Panel");
    USDKUtils::UCommon::GetCDKeyData("CODE", {panel, [](bool, const std::string&) { FAIL(); }});
    engine::DestroyNow(panel);
    Answer("getCDKeyWithCallback", 1, "OnResult", gift);
    EXPECT_EQ(player->items[1], 50);
}

// The channel hands over nothing of an answer that redeems no code, and nothing answers the caller then.
TEST_F(SdkAnswersTest, AGiftAnswerThatRedeemsNothingGetsNoAnswerAndNoTip) {
    for (const char* answer :
         {"", "<html>", "[]", R"({"status": "0"})", R"({"data": ["1_1_50"]})", R"({"status": 1})"}) {
        // The request of the round before got no answer, and that must not hold up this one.
        USDKUtils::UCommon::GetCDKeyData("CODE", Result());
        Answer("getCDKeyWithCallback", 1, "OnResult", answer);
        EXPECT_TRUE(outcomes.empty()) << answer;
        EXPECT_TRUE(tips.empty()) << answer;
    }
    // This works only because nothing above indexed the map: items[1] would insert a zero entry.
    EXPECT_TRUE(player->items.empty());

    // An answer of another status that still lists rewards is granted by the bridge and refused to the caller.
    USDKUtils::UCommon::GetCDKeyData("CODE", Result());
    Answer("getCDKeyWithCallback", 1, "OnResult", R"({"status": "2", "data": ["1_1_50"]})");
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(player->items[1], 50);
    EXPECT_THAT(tips, ElementsAre("恭喜你获得item1 x 50\n"));
}

TEST_F(SdkAnswersTest, PushedRewardsSkipWhatCannotBeRead) {
    player->items[1] = 5;
    // Of the six rewards two count. 1_1_x has no readable count, 1_1 lacks one, type 9 is unknown,
    // and 3_0_4 comes after level 12 is open and must not take it back.
    Send("SDKLinkUI", "AddItem", R"({"status": 1, "data": ["1_2_500", "1_1_x", "1_1", "9_1_1", "3_0_12", "3_0_4"]})");
    EXPECT_EQ(player->items, (std::map<int, int>{{1, 5}, {2, 500}}));
    EXPECT_EQ(player->openLevel, 12);
    EXPECT_THAT(tips, ElementsAre("恭喜你获得item2 x 500\n恭喜你解锁关卡到 12\n"));

    // Neither message may touch item 2: a grant would make 1000 of its 500, a reduction 400.
    Send("JavaCallback11", "giveUserReward", R"({"data": ["1_2_500"]})");
    Send("JavaCallback11", "reduceUserItems", "2_100");
    EXPECT_EQ(player->items[2], 500);
    EXPECT_EQ(tips.back(), invalid);
}

TEST_F(SdkAnswersTest, ANameChangeAlwaysEnds) {
    // JSON that is no object fails as unreadable text does, so the rename never waits for good.
    for (const char* answer : {"", "garbage", "[1]", R"({"status": 0})", R"({"status": 1})"}) {
        EXPECT_FALSE(USDKUtils::UUser::IsNicknameMofifed());
        USDKUtils::UUser::UpdateNickName("Wren", "555", Result());
        // The same answer is delivered twice, yet five requests end in just five outcomes, so the
        // repeat is ignored.
        services.java.Post({"SDKLinkUI", "OnResult", answer});
        Send("SDKLinkUI", "OnResult", answer);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, false, false, false, true));
    EXPECT_THAT(tips, ElementsAre("用户名带有敏感词，请重新输入！"));
    // The second argument of UpdateNickName reaches Java as the first one.
    EXPECT_EQ(services.java.CallsTo("updateUserInfo").at(0).Text(0), "555");
    EXPECT_TRUE(USDKUtils::UUser::IsNicknameMofifed());
}

// Without its Java class the account answers what it cannot ask for at once, so no caller waits for good.
TEST_F(SdkAnswersTest, WithoutTheAccountClassEveryRequestIsAnsweredAtOnce) {
    User_GP user;
    std::vector<std::tuple<bool, std::string>> renames;
    std::vector<std::tuple<std::string, std::vector<GRewardItem>>> codes;
    std::vector<std::tuple<int>> requests;
    std::vector<std::tuple<bool>> shares;
    std::vector<std::tuple<std::string>> ranks;
    std::vector<std::tuple<std::optional<DynamicCharge>>> offers;
    // A rename answers through this member and not through an argument, so it has to be set before
    // updateUserInfo.
    user.mUpdateNicknameCallback = Into<bool, const std::string&>(renames);
    user.updateUserInfo("Wren", "");
    user.getCDKey("CODE", Into<const std::string&, const std::vector<GRewardItem>&>(codes));
    user.sendGameRequest("hi", Into<int>(requests));
    user.shareFackbook(Into<bool>(shares), "");
    user.uploadRankScore(4, Into<const std::string&>(ranks));
    user.getRankData(Into<const std::string&>(ranks));
    user.getDynamicChargeConfig(Into<const std::optional<DynamicCharge>&>(offers));
    // No frame ran since the requests, so the answers came from within the calls. Failure is
    // false, an empty text, -1 or an empty optional, depending on the request.
    EXPECT_THAT(renames, ElementsAre(std::tuple(false, "")));
    EXPECT_THAT(codes, ElementsAre(std::tuple("", std::vector<GRewardItem>())));
    EXPECT_THAT(requests, ElementsAre(std::tuple(-1)));
    EXPECT_THAT(shares, ElementsAre(std::tuple(false)));
    EXPECT_THAT(ranks, ElementsAre(std::tuple(""), std::tuple("")));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(std::get<0>(offers[0]));
    EXPECT_EQ(user.getChannelId(), "9999999");
    EXPECT_TRUE(services.java.CallsTo("updateUserInfo").empty());
}

TEST_F(SdkAnswersTest, LaterPackageListsReplaceEarlierOnesAndRemoteValuesWin) {
    using namespace USDKUtils::UServerData;
    PushPackageList(R"({"isShowCostConfirm": 1, "A": "0", "B": "yes"})");
    PushPackageList(
        R"({"isShowCostConfirm": 1, "showConfigDialog": "0", "A": 3, "C": null, "datetimes": "2027-03-03 13:20:15"})");
    // The second list holds both keys, and showConfigDialog's "0" decides over isShowCostConfirm's
    // 1.
    EXPECT_FALSE(isNeedCurrencyConfirm);
    EXPECT_EQ(USDKUtils::UCommon::StartTime(), engine::DateTime(2027, 3, 3, 13, 20, 15));
    // A is now 3, which reads as true. B stood only in the first list, and C is null, so both fall
    // back to the caller's default.
    EXPECT_TRUE(GetServerParamB("A", false));
    EXPECT_FALSE(GetServerParamB("B", false));
    EXPECT_EQ(GetServerParamS("C", "none"), "none");

    // The pushed list still says 3 for A, but the remote value 9 comes first.
    services.java.Return("getRemoteStringParam", "9");
    services.java.Return("getRemoteLongParam", std::int64_t{9});
    EXPECT_EQ(GetServerParamI("A", 0), 9);
}

TEST_F(SdkAnswersTest, TheGeneralSwitchIsTheServersWhenRead) {
    const auto general = Spawn(R"({"components": [{"$type": "GeneralControl"}]})")->GetComponent<GeneralControl>();
    EXPECT_EQ(GeneralControl::instance(), general);
    general->beGeneralControl = false;
    general->Read();
    // With no word from the server, Read turns the switch on. A pushed list changes nothing by
    // itself until Read is called again.
    EXPECT_TRUE(general->beGeneralControl);
    PushPackageList(R"({"GeneralControl": 0})");
    EXPECT_TRUE(general->beGeneralControl);
    general->Read();
    EXPECT_FALSE(general->beGeneralControl);
}

TEST_F(SdkAnswersTest, TwoAdsInOneTickGetTheirOwnFirstAnswers) {
    std::vector<std::tuple<bool, PushType, AdPlayResultCode, int>> results;
    for (int i = 0; i < 2; ++i) QVNSDK::ShowAdAndVideo(-3, Into<bool, PushType, AdPlayResultCode, int>(results));
    // This goes to the second ad, which leaves the first one free to take its success below.
    // 1_12.7 reads as push type 1, a video, and a number that reaches the caller cut to 12.
    Answer("ShowWithCallbackName", 1, "OnCD", "1_12.7");
    const std::string first = services.java.CallsTo("ShowWithCallbackName").front().Text(1);
    // The text names no push type, so the answer is dropped without using up the receiver, and the
    // next one counts.
    Send(first, "OnSuccess", "video");
    Send(first, "OnSuccess", "1");
    EXPECT_THAT(results, ElementsAre(std::tuple(false, PushType::Video, AdPlayResultCode::CD, 12),
                                     std::tuple(true, PushType::Video, AdPlayResultCode::成功, 0)));
}

TEST_F(SdkAnswersTest, ReadsPromotionsAndDynamicOffers) {
    // Entries without an id and entries that are no objects are skipped one by one. Text that is
    // no list at all gives no value.
    const auto entries = QVNSDKPUSH::IPush::Parse(R"([{"id": "7", "screen": 1}, {"title": "no id"}, 4])");
    ASSERT_EQ(entries.value().size(), 1u);
    EXPECT_TRUE(entries->front().isHorizontal);
    EXPECT_FALSE(QVNSDKPUSH::IPush::Parse("{}"));

    const auto offer = [](const std::string& products) {
        return QVNSDKUSER::IUser::parseDynamicChargeInfo(
            R"({"data": {"countdown": "2027-03-04 00:00:00", "current_time": "2027-03-03 00:00:00", "icon": "", "kac_pic": )" +
            products + "}}");
    };
    // Gifts are split at the semicolon, and at(1) is 3_-1_0: type 3 with the id -1 opens all
    // levels.
    EXPECT_EQ(
        offer(R"([{"skuId": "s", "img_url": "", "gift_content": "1_2_3;3_-1_0"}])").value().skus.at(0).items.at(1).type,
        GRewardType::开启全关卡);
    // An offer without products, or with one that lacks its fields, is refused as a whole.
    EXPECT_FALSE(offer("[]"));
    EXPECT_FALSE(offer("[{}]"));
}

TEST_F(SdkAnswersTest, MissedOrdersWaitForAHandler) {
    Send("SDKLinkUI", "QVNMissionOrders", "first");
    Send("SDKLinkUI", "QVNMissionOrders", "second");
    std::vector<std::tuple<std::string>> orders;
    // Adding the handler hands over the waiting orders at once and in the order they came, with no
    // frame in between.
    QVNSDK::AddMissOrderHandler(Into<const std::string&>(orders));
    EXPECT_THAT(orders, ElementsAre(std::tuple("first"), std::tuple("second")));
}

TEST_F(SdkAnswersTest, SendsPlayRecordsOnlineOnlyAndMilestonesOnce) {
    USDKUtils::ULogSender::SendStartGameLog();
    USDKUtils::ULogSender::SendGameOverLog(true, 0, 123.9f, 0, 0, 0);
    services.web.reachable = false;
    USDKUtils::ULogSender::SendStartGameLog();
    const auto values = [this](const std::string& setter) {
        std::vector<int> sent;
        for (const auto& call : services.java.CallsTo(setter)) sent.push_back(std::get<int>(call.args.at(0)));
        return sent;
    };
    // The start record sends -100 and -1, the game over record 1 and 123, cut from 123.9. The
    // start after the network went down adds nothing.
    EXPECT_THAT(values("setDeathResult"), ElementsAre(-100, 1));
    EXPECT_THAT(values("setDeathDistance"), ElementsAre(-1, 123));

    // The network is still down, and these events reach Java all the same. The main page counts
    // once, so three calls leave two stream events.
    GameEvents::sendEnterMainPage();
    GameEvents::sendEnterMainPage();
    GameEvents::sendGameStart(105);
    EXPECT_EQ(services.java.CallsTo("sendStreamEvent").size(), 2u);
    EXPECT_EQ(services.java.CallsTo("sendStreamEvent").back().Text(1), "lv_105");
    EXPECT_EQ(services.java.CallsTo("sendFBEvent").size(), 1u);
}

TEST_F(SdkAnswersTest, TheTopPageFollowsTheOpenScreens) {
    std::vector<engine::Ref<engine::SceneObject>> pages;
    for (const int id : {10, 20, 30})
        pages.push_back(
            Spawn(fmt::format(R"({{"name": "P", "components": [{{"$type": "ULogPage", "pageId": {}}}]}})", id)));
    // The closings add up: without 20 the top is still 30, without 30 it is 10, and with nothing
    // open it is 0.
    for (const auto& [closed, top] : {std::pair(1, 30), {2, 10}, {0, 0}}) {
        pages[closed]->SetActive(false);
        EXPECT_EQ(ULogData::Get(1, 5, 1, 0).pageName, top);
    }
}

TEST_F(SdkAnswersTest, GiftBoxesUseAPagesFirstEntryUntilItIsSpent) {
    EXPECT_EQ(USDKUtils::UCommon::HasGiftToShow(2), -1);
    PushPackageList(R"({"ShowGiftsbox": "3_2_50_1,4_2_100_2"})");
    std::vector<std::tuple<int>> shown;
    for (const double draw : {0.5, 0.49, 0.0}) {
        // The draw is captured by value because the installed source outlives the loop's variable.
        engine::Random::SetSource([draw] { return draw; });
        USDKUtils::UCommon::TryShowPushGift(2, Into<int>(shown));
    }
    USDKUtils::UCommon::TryShowPushGift(5, Into<int>(shown));
    // Four tries bring two answers. Box 4 belongs to the same page but does not follow when box 3
    // is used up.
    EXPECT_THAT(shown, ElementsAre(std::tuple(3), std::tuple(-1)));
    EXPECT_EQ(UShowGiftsBoxManager::serverData, "3_2_50_1,4_2_100_2");
}

TEST_F(SdkAnswersTest, DailyRecordsResetAndTheRankingIsRead) {
    EXPECT_TRUE(URank::SaveScore(40));
    // Equalling the record is not a new record.
    EXPECT_FALSE(URank::SaveScore(40));
    services.clock.Advance(engine::TimeSpan::FromDays(1));
    URank::Read();
    // The day's record starts again at 0, while the best score ever stays at 40.
    EXPECT_EQ(URank::highestScore, 0);
    EXPECT_EQ(URank::MaxScore(), 40);

    std::vector<std::tuple<URankData>> rankings;
    URank::GetGameRank(Into<const URankData&>(rankings));
    Send("SDKLinkUI", "OnGotRankInfo",
         R"({"status": 1, "data": {"time": 90061, "rank": [{"uid": 1, "rank": "1"}, {"rank": "x"}]}})");
    // 90061 seconds are 86400 + 3600 + 60 + 1, and the odd second is dropped. The user whose rank
    // is "x" is left out of the list.
    EXPECT_EQ(std::get<0>(rankings.at(0)).overTime, "1天1时1分");
    EXPECT_EQ(std::get<0>(rankings.at(0)).rankUsers.size(), 1u);
}

TEST_F(SdkAnswersTest, PlayGamesMessagesReachTheirListener) {
    struct Room : engine::Entity, OnPlayGameListener {
        void OnPeerJoined(const std::string& roomId, const Peers& peerIds) override {
            heard.push_back(fmt::format("{}:{}", roomId, fmt::join(peerIds, "+")));
        }
        void OnGameStart() override { heard.emplace_back("start"); }
        std::vector<std::string> heard;
    } room;
    PlayGameAPI::RealGameAPI::startQuickGame(1, 3, &room);
    const std::string receiver = services.java.CallsTo("doQuickGame").at(0).Text(2);
    // The ids are JSON text inside a JSON string and are therefore parsed twice. Without them the
    // listener still hears of the room, with no peers.
    Send(receiver, "OnPeerJoined", R"({"data": "r", "ids": "[\"a\",\"b\"]"})");
    Send(receiver, "OnPeerJoined", R"({"data": "r"})");
    Send(receiver, "OnGameStart", "");
    EXPECT_THAT(room.heard, ElementsAre("r:a+b", "r:", "start"));

    PlayGameAPI::SignAPI::loginPlayGame(Outcome());
    // A status of 1 is not enough for a sign-in: empty data makes it a failure.
    Answer("doPlayGamesSignManual", 0, "OnResult", R"({"status": 1, "data": ""})");
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(SdkAnswersTest, AStartListenerAddedLateIsCalledOnceAtOnce) {
    int calls = 0;
    const engine::Entity listener;
    USDKUtils::UListeners::OnInit::Add({&listener, [&calls] { ++calls; }});
    // The SDK has already started, so Add calls the listener itself, and later frames must not
    // call it again.
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}
