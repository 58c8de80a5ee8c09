/*
 * Runs the whole application over the offline publisher and plays its payments, videos, gift
 * codes, account, pages and logs from the game's side. Launch builds a new world over the same
 * services, so a setting made before it takes part in the start, and a second Launch acts as the
 * next run. Requests go through the game's own SDK classes, and their answers collect in codes,
 * ads and outcomes in the order they come. Where the publisher shows a sheet, the test taps its
 * buttons or presses keys and then checks that the sheet is gone and the game is no longer
 * covered.
 */
#include "platform/publisher/OfflinePublisher.h"

#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/time/TimeDataManager.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/Music.h"
#include "game/offers/ADControl.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/bridge/UDataSupportExternal.h"
#include "game/sdk/channels/ads/QzvAdResultCallback.h"
#include "game/sdk/channels/payment/QzvPayCallback.h"
#include "game/store/Store.h"
#include "game/store/StoreSteps.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/tools/UDataSupport.h"
#include "game/tools/language/ULanguageInf.h"
#include "platform/publisher/PublisherSheet.h"
#include "platform/publisher/StandInBrowser.h"
#include "support/WidgetTest.h"

using testing::ElementsAre;

/// The real application over the offline publisher.
class OfflinePublisherTest : public WidgetTest {
protected:
    // The order matters: the bridge and the content have to be in place before App is created,
    // because App loads from the content and talks to the bridge as it starts. The two seconds are
    // the time in which the clocks, prices and parameters must have arrived.
    void Launch() {
        RestartWorld();
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        MountContent();
        engine::Instantiate(engine::Resources::Load<engine::SceneObject>("App"));
        RunSeconds(2);
    }
    // Half a second passes before the object is looked up, which tests that measure time have to
    // count in. The path must exist by then, because the result of Find is used unchecked.
    void TapObject(const std::string& path) {
        RunSeconds(0.5);
        Tap(engine::Vector2(engine::SceneObject::Find(path)->Position()));
        RunFrames(2);
    }
    // The object must exist and carry a TextFace itself, since neither lookup is checked.
    static std::string TextOf(const std::string& name) {
        return engine::SceneObject::Find(name)->GetComponent<engine::TextFace>()->Text();
    }
    void BuyCoins() {
        const auto record = [this](const UPayResult& result, int, int) {
            codes.push_back(static_cast<int>(result.code));
        };
        // With NoOwner the answer is tied to no object's life, so it arrives even if the scene
        // changes.
        USDKUtils::UPay::Buy(nullptr, 102, 1, 0, false, {engine::NoOwner, record}, true);
    }
    void ShowAd(int position) {
        QVNSDK::ShowAdAndVideo(
            position, {engine::NoOwner, [this](bool, PushType, AdPlayResultCode code, int) { ads.push_back(code); }});
    }
    /// All that a gift code can grant: both currencies, both energies, a pack and regions.
    static auto GiftCodeHoldings() {
        // The tuple holds copies, so a snapshot taken earlier keeps its values while the profile
        // changes, and two snapshots can be compared whole.
        auto& user = *App::User();
        return std::tuple(
            user.HardCurrency(), user.SoftCurrency(), user.Energy(), user.PVPEnergy(), App::HasStartPack(),
            std::ranges::count_if(user.Regions(), [](const auto& region) { return region->IsUnlocked(); }));
    }
    ResultCallback Result() {
        return {engine::NoOwner, [this](bool success, const std::string&) { outcomes.push_back(success); }};
    }

    // In these tests 1 stands for a completed purchase and 4 for one that was cancelled, declined
    // or left.
    std::vector<int> codes;
    std::vector<AdPlayResultCode> ads;
    std::vector<bool> outcomes;
};

TEST_F(OfflinePublisherTest, SetsBothClocksThePricesAndTheParametersWithinTwoSeconds) {
    // The parameters are one text of name=value pairs split by semicolons. CommentCount hands its
    // value on as text, while the 0 for BeKillEffect is read as a switch.
    services.settings.Set("publisher.parameters", std::string("BeKillEffect=0;commentCount=4"));
    Launch();
    // The application and the SDK layer keep separate clocks, and both must have been set from the
    // server's time.
    EXPECT_TRUE(AppDateTime::Validated());
    EXPECT_TRUE(TimeDataManager::isServerTime());
    EXPECT_EQ(SDKInit::GetChargePrice(2), "USD 4.99");
    EXPECT_EQ(SDKInit::Instance()->CommentCount(), "4");
    EXPECT_FALSE(SDKInit::KillEffectShowEnable());
    QVNSDK::ExitGame();
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(OfflinePublisherTest, ThePackageListsVideoCoinsPriceTheCoinLinesOfTheCurrencyVideos) {
    const auto coinLines = [](WatchVideoType type) {
        std::vector<int> counts;
        for (const LItemData& line : ADControl::instance()->GetWatchVideoConfig(type)->rewardItemDatas) {
            if (line.id() == UConstants::COIN_ID) counts.push_back(line.count);
        }
        return counts;
    };
    Launch();
    const std::vector<int> authored = coinLines(WatchVideoType::免费金币);
    ASSERT_THAT(authored, testing::Not(testing::IsEmpty()));
    // If every authored count were 50 already, the check after the second launch would prove
    // nothing.
    ASSERT_THAT(authored, testing::Not(testing::Each(50)));

    services.settings.Set("publisher.parameters", std::string("VideoCoin=50"));
    // The parameter is taken in during the start, so it needs another launch to show.
    Launch();
    for (const WatchVideoType type : {WatchVideoType::免费金币, WatchVideoType::主界面弹出视频,
                                      WatchVideoType::商店免费金币, WatchVideoType::插屏金币})
        EXPECT_THAT(coinLines(type), ElementsAre(50)) << engine::EnumName(type);
}

TEST_F(OfflinePublisherTest, ThePaymentSheetBuysOrCancelsAndKeepsTheBackKey) {
    Launch();
    BuyCoins();
    // The sheet names the price as the store's buttons do.
    EXPECT_EQ(TextOf("Order/Price"), "USD 4.99");
    EXPECT_EQ(TextOf("Order/Price"), SDKInit::GetChargePrice(2));
    RunSeconds(0.5);
    device.PressKey(engine::Key::Escape);
    RunFrames();
    // The sheet takes the key for itself, so the game underneath must not see it and go back as
    // well.
    EXPECT_FALSE(engine::Input::KeyDown(engine::Key::Escape));
    device.ReleaseKey(engine::Key::Escape);
    RunFrames(3);
    BuyCoins();
    TapObject("Row/Buy");
    // The back key cancelled the first order with 4, and the button completed the second with 1.
    // Only the second one adds to the total paid.
    EXPECT_THAT(codes, ElementsAre(4, 1));
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 4.99f);
    EXPECT_FALSE(engine::SceneObject::Find("PaymentSheet"));
    EXPECT_FALSE(device.IsGameCovered());
}

TEST_F(OfflinePublisherTest, WithoutANetworkThePaymentSheetSaysSoAndRefusesOnlyWhenLeft) {
    services.web.reachable = false;
    Launch();
    for (const bool byKey : {true, false}) {
        // Runs twice, since the sheet can be left by the back key or by its button and both must
        // end the order in the same way.
        BuyCoins();
        RunSeconds(0.5);
        ASSERT_TRUE(engine::SceneObject::Find("PaymentSheet")) << "the sheet opens offline too";
        EXPECT_EQ(TextOf("Notice/Text"), engine::Localization::Get("PublisherPaymentUnreachable"));
        EXPECT_EQ(TextOf("Order/Price"), "USD 4.99");
        // Nothing can be bought offline, so the sheet has no Buy button. Leaving it is the only
        // way to an answer.
        EXPECT_FALSE(engine::SceneObject::Find("Row/Buy"));
        EXPECT_TRUE(device.IsGameCovered());
        EXPECT_TRUE(codes.empty()) << "no answer while the player reads it";
        if (byKey) {
            device.PressKey(engine::Key::Escape);
            RunFrames();
            device.ReleaseKey(engine::Key::Escape);
            RunFrames(2);
        } else {
            TapObject("Row/Back");
        }
        EXPECT_THAT(codes, ElementsAre(4)) << (byKey ? "by the back key" : "by its button");
        EXPECT_FALSE(engine::SceneObject::Find("PaymentSheet"));
        EXPECT_FALSE(device.IsGameCovered());
        // An unanswered order would still block paying here.
        EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
        // Emptied so that the next round again expects exactly one answer.
        codes.clear();
    }
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 0);
}

TEST_F(OfflinePublisherTest, StrayAnswersToAPaymentGrantNothingTwiceAndLiftTheWait) {
    Launch();
    const auto pack = engine::Resources::Load<StoreItemPackData>("Items/Packs/DailyCoins");
    std::vector<bool> paid;
    // Starts a purchase through the store and returns the name of the object that waits for the
    // payment's answer. That name is what a message has to be posted to, and DoCharge in it tells
    // this receiver from other payment callbacks.
    const auto buy = [&] {
        App::GetStore()->Buy(
            pack, {engine::NoOwner, [&](Store::BuyResult result) { paid.push_back(Store::IsSuccess(result)); }},
            StoreCurrency::Iap);
        RunFrames();
        EXPECT_TRUE(App::PayWait()->IsActiveInHierarchy());
        std::string receiver;
        for (const auto& answer : engine::FindComponents<QzvPayCallback>()) {
            if (answer->Object().Name().find("DoCharge") != std::string::npos) receiver = answer->Object().Name();
        }
        return receiver;
    };
    const auto send = [](const std::string& receiver, const char* message, const char* argument) {
        engine::JavaBridge::Get().Post({receiver, message, argument});
    };
    // Taken before either purchase, so the check after the refusal wants the same amount and the
    // one after the success wants more.
    const int coins = App::User()->SoftCurrency();

    // A garbled refusal, sent twice, and then the player's late Buy on the sheet.
    std::string receiver = buy();
    // The text cannot be read, but the message name alone makes it a refusal. The wait has to end
    // on it, and the second OnFail must not reach the store.
    send(receiver, "OnFail", "<html>");
    send(receiver, "OnFail", "");
    RunFrames(2);
    EXPECT_THAT(paid, ElementsAre(false));
    EXPECT_FALSE(App::PayWait()->IsActiveInHierarchy());
    // The refusals came past the sheet, which is therefore still up. Its Buy comes too late and
    // may neither grant coins nor count as paid.
    TapObject("Row/Buy");
    EXPECT_THAT(paid, ElementsAre(false));
    EXPECT_EQ(App::User()->SoftCurrency(), coins);
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 0);

    // An empty success, repeated, and then the player's late Cancel.
    receiver = buy();
    // A success counts even without any text. The second one and the refusal after it find the
    // order already answered.
    for (const char* message : {"OnSuccess", "OnSuccess", "OnFail"}) send(receiver, message, "");
    RunFrames(2);
    TapObject("Row/Cancel");
    EXPECT_THAT(paid, ElementsAre(false, true));
    EXPECT_GT(App::User()->SoftCurrency(), coins);
    // The pack's price is counted once; a second grant would make it 1.98.
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 0.99f);
    EXPECT_FALSE(App::PayWait()->IsActiveInHierarchy());
    EXPECT_FALSE(engine::SceneObject::Find("PaymentSheet"));
    EXPECT_FALSE(device.IsGameCovered());
    EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
}

TEST_F(OfflinePublisherTest, AVideoPaysOnlyWhenWatchedToTheEndEvenWhilePaused) {
    Launch();
    // The video must run on real time, because at scale 0 game time stands still.
    engine::Time::SetScale(0);
    ShowAd(-3);
    // Asked for while the first video plays, so it is answered at once as busy. That is why the
    // busy code comes before the skip in the list.
    ShowAd(-3);
    TapObject("VideoCard/Skip");
    ShowAd(-3);
    // The checks at 4.5 and 5.5 seconds stand on either side of the video's end. Until then the
    // third video has no answer, so the list still holds the first two codes.
    RunSeconds(4.5);
    EXPECT_THAT(ads, ElementsAre(AdPlayResultCode::其他广告播放中, AdPlayResultCode::跳过));
    RunSeconds(1);
    EXPECT_EQ(ads.back(), AdPlayResultCode::成功);
}

TEST_F(OfflinePublisherTest, TheMusicIsSilentWhileAVideoPlaysAndComesBackAfterIt) {
    Launch();
    ASSERT_TRUE(App::MusicEnabled());
    std::vector<bool> paid;
    ADControl::instance()->SetWatchVideo(WatchVideoSite::能量不足,
                                         {engine::NoOwner, [&paid](bool success) { paid.push_back(success); }}, true);
    // One second in, the video is still playing: the music is muted and nothing is paid. After six
    // seconds in all it is over.
    RunSeconds(1);
    EXPECT_TRUE(Framework::Music::Mute());
    EXPECT_TRUE(paid.empty());
    RunSeconds(5);
    EXPECT_THAT(paid, ElementsAre(true));
    EXPECT_FALSE(Framework::Music::Mute());
    // Muting for the video is kept apart from the player's own music setting, which must come
    // through unchanged.
    EXPECT_TRUE(App::MusicEnabled());
}

TEST_F(OfflinePublisherTest, GarbledAndRepeatedVideoAnswersPayOnceAndLiftTheCard) {
    Launch();
    ShowAd(-3);
    RunFrames();
    // The receiver's name is made up anew for the ad, so it has to be read from the waiting object
    // before anything can be posted to it.
    const std::string receiver = engine::FindComponent<QzvAdResultCallback>()->Object().Name();
    ASSERT_THAT(receiver, testing::StartsWith("AdCallback_"));
    // The argument "x" cannot be read, so all three messages are dropped, whatever their name
    // says, and the video plays on.
    for (const char* message : {"OnSuccess", "OnFail", "OnCD"})
        engine::JavaBridge::Get().Post({receiver, message, "x"});
    RunSeconds(2);
    EXPECT_TRUE(ads.empty());
    RunSeconds(3.5);
    // The video ended within the 5.5 seconds and has been paid, so this well-formed skip comes too
    // late to add a second answer.
    engine::JavaBridge::Get().Post({receiver, "OnSkip", "1"});
    RunFrames(2);
    EXPECT_THAT(ads, ElementsAre(AdPlayResultCode::成功));
    EXPECT_FALSE(engine::SceneObject::Find("VideoCard"));
    EXPECT_FALSE(device.IsGameCovered());
}

TEST_F(OfflinePublisherTest, SettingsChooseOtherOutcomes) {
    services.settings.Set("publisher.payments", std::string("decline"));
    services.settings.Set("publisher.videos", std::string("Cooldown"));
    Launch();
    BuyCoins();
    ShowAd(-3);
    // With these settings nobody has to tap anything: both answers arrive within a frame.
    RunFrames();
    EXPECT_THAT(codes, ElementsAre(4));
    EXPECT_THAT(ads, ElementsAre(AdPlayResultCode::CD));
    services.settings.Set("publisher.videos", std::string("often"));
    // An unknown outcome is refused when the publisher is built and does not fall back to a
    // default.
    EXPECT_THROW(platform::OfflinePublisher(), std::invalid_argument);
}

TEST_F(OfflinePublisherTest, RemembersTheAccountAndUsedCodesAcrossRuns) {
    Launch();
    const std::string uid = USDKUtils::UUser::UID();
    for (const char* name : {"Wren", "TheAdmin"}) {
        // Wren is accepted and TheAdmin refused, which gives the first two outcomes. The refused
        // name must not replace the accepted one, as the check after the relaunch shows.
        USDKUtils::UUser::UpdateNickName(name, "", Result());
        RunFrames();
    }
    // The leading space and the small letters do not matter: this uses up the code WELCOME, which
    // the second run then tries again.
    USDKUtils::UCommon::GetCDKeyData(" welcome", Result());
    RunFrames();

    Launch();
    USDKUtils::UCommon::GetCDKeyData("WELCOME", Result());
    RunFrames();
    // The code used in the first run is refused, and a refused code gets no answer.
    EXPECT_THAT(outcomes, ElementsAre(true, false, true));
    EXPECT_EQ(USDKUtils::UUser::UID(), uid);
    EXPECT_EQ(USDKUtils::UUser::NickName(), "Wren");
}

TEST_F(OfflinePublisherTest, TheAccountServiceNamesARefusedGiftCodeAndGoingBackChangesNothing) {
    Launch();
    // Redeemed first, so that the same code is a used one in the table below.
    USDKUtils::UCommon::GetCDKeyData("WELCOME", Result());
    RunFrames(2);
    EXPECT_FALSE(engine::SceneObject::Find("GiftCodeRefused")) << "a redeemed code has no notice";
    ASSERT_THAT(outcomes, ElementsAre(true));
    // Taken after the grant, so from here on the holdings must stay as they are.
    const auto before = GiftCodeHoldings();

    enum class Leave { ByOk, ByEscape, ByReturn };
    const struct {
        const char* typed;
        std::string shown;
        const char* notice;
        Leave leave;
    } refused[] = {
        {"welcome", "WELCOME", "PublisherGiftCodeRefused", Leave::ByOk},
        {" nope123", "NOPE123", "PublisherGiftCodeRefused", Leave::ByEscape},
        // Nothing typed is no code that could be invalid or used.
        {"  ", engine::Localization::Get("PublisherGiftCodeNone"), "PublisherGiftCodeEmpty", Leave::ByReturn}};
    // The notice shows the code as the service read it, without spaces and in capitals: " nope123"
    // becomes NOPE123. Input of nothing but spaces gets its own wording in both places.
    for (const auto& [typed, shown, notice, leave] : refused) {
        SCOPED_TRACE(typed);
        USDKUtils::UCommon::GetCDKeyData(typed, Result());
        RunSeconds(0.5);
        ASSERT_TRUE(engine::SceneObject::Find("GiftCodeRefused")) << "the service says that it refused the code";
        EXPECT_EQ(TextOf("Entry/Code"), shown);
        EXPECT_EQ(TextOf("Notice/Text"), engine::Localization::Get(notice));
        EXPECT_TRUE(device.IsGameCovered());

        // A second refusal while the notice is up opens no second one.
        USDKUtils::UCommon::GetCDKeyData("NOPE", Result());
        RunFrames(2);
        // Counted by component, because Find returns a single object and would not reveal a second
        // notice.
        EXPECT_EQ(engine::FindComponents<platform::PublisherSheet>().size(), 1u);

        if (leave == Leave::ByOk) {
            TapObject("Row/Ok");
        } else {
            // Escape and Return both close the notice, and neither may be taken for a new attempt
            // at the code.
            const engine::Key key = leave == Leave::ByEscape ? engine::Key::Escape : engine::Key::Return;
            device.PressKey(key);
            RunFrames();
            device.ReleaseKey(key);
            RunFrames(2);
        }
        RunSeconds(1);
        EXPECT_FALSE(engine::SceneObject::Find("GiftCodeRefused"));
        EXPECT_FALSE(device.IsGameCovered());
        EXPECT_EQ(GiftCodeHoldings(), before);
        // The one true is from the code redeemed at the start, so none of the refusals has reached
        // the caller.
        EXPECT_THAT(outcomes, ElementsAre(true)) << "the game is told nothing of a refused code";
    }
}

TEST_F(OfflinePublisherTest, ThePublishersOwnPagesOpenOnceAndGoBackByDoneOrTheBackKey) {
    // As the desktop has it: the publisher's own addresses open its pages, every other one the browser.
    auto outside = std::make_unique<test::FakeBrowser>();
    // The fake browser's list is bound before the pointer is moved away. The reference stays valid
    // because the move hands over ownership and leaves the object where it is.
    const std::vector<std::string>& opened = outside->opened;
    // Installed before Launch, so the application finds this browser from its start. Addresses
    // that it does not handle itself go on to the browser it was given.
    engine::Browser::Install<platform::StandInBrowser>(std::move(outside));
    Launch();
    const struct {
        void (*open)();
        const char* page;
        const char* words;
        const char* key;
    } pages[] = {{QVNSDK::jumpToGP, "StorePage", "Notice/Text", "PublisherStorePageNote"},
                 {QVNSDK::showComplaintDialog, "FeedbackPage", "Notice/Text", "PublisherFeedbackNote"},
                 {Menu::StoreSteps::OpenPrivacyPolicy, "PrivacyPage", "Body/Words", "PublisherPrivacyWords"},
                 {Menu::StoreSteps::OpenTermsOfService, "TermsPage", "Body/Words", "PublisherTermsWords"}};
    for (const auto& [open, page, words, key] : pages) {
        for (const bool byDone : {true, false}) {
            SCOPED_TRACE(std::string(page) + (byDone ? " by Done" : " by the back key"));
            open();
            RunSeconds(0.5);
            ASSERT_TRUE(engine::SceneObject::Find(page)) << "the publisher shows its page";
            EXPECT_EQ(TextOf(words), engine::Localization::Get(key));
            EXPECT_TRUE(device.IsGameCovered());
            // Asking again while the page is up must not stack a second one on it. Closing once
            // therefore has to be enough.
            open();
            RunFrames(2);
            EXPECT_EQ(engine::FindComponents<platform::PublisherSheet>().size(), 1u) << "one page at a time";

            if (byDone) {
                TapObject("Row/Done");
            } else {
                device.PressKey(engine::Key::Escape);
                RunFrames();
                device.ReleaseKey(engine::Key::Escape);
            }
            RunSeconds(1);
            EXPECT_FALSE(engine::SceneObject::Find(page));
            EXPECT_FALSE(device.IsGameCovered());
        }
    }
    // Four pages were opened twice in each of two rounds, and not one of their addresses went
    // outside.
    EXPECT_TRUE(opened.empty());
    // An address that is not the publisher's goes the other way: it reaches the outer browser and
    // opens no sheet.
    engine::Browser::Get().OpenUrl("https://example.org/privacy");
    RunFrames(2);
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
    EXPECT_TRUE(engine::FindComponents<platform::PublisherSheet>().empty());
}

TEST_F(OfflinePublisherTest, WithoutANetworkTheSdkLayerSaysSoAndTheCodeIsKept) {
    services.web.reachable = false;
    Launch();
    std::vector<std::string> answers;
    USDKUtils::UCommon::GetCDKeyData("WELCOME", {engine::NoOwner, [&](bool success, const std::string& answer) {
                                                     outcomes.push_back(success);
                                                     answers.push_back(answer);
                                                 }});
    RunFrames(2);
    EXPECT_THAT(outcomes, ElementsAre(false));
    // The caller gets a fixed text for the network error, while the player sees a tip in the
    // language set for the game.
    EXPECT_THAT(answers, ElementsAre("网络异常"));
    ASSERT_TRUE(engine::SceneObject::Find("Tip(Clone)"));
    EXPECT_EQ(engine::SceneObject::Find("Tip(Clone)")->GetComponentInChildren<engine::TextFace>()->Text(),
              UZentiq::getLangugae().getNetErrorTip());
    EXPECT_FALSE(engine::SceneObject::Find("GiftCodeRefused")) << "the account service is not asked";

    // The failed attempt must not have used up the code, so the same one succeeds once the network
    // is back.
    services.web.reachable = true;
    USDKUtils::UCommon::GetCDKeyData("WELCOME", Result());
    RunFrames(2);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(OfflinePublisherTest, TheGamesBridgeSpendsFromTheProfileAndAsksBeforeBuying) {
    Launch();
    UDataSupport& bridge = *UDataSupport::Instance();
    App::User()->SetSoftCurrency(100);
    EXPECT_TRUE(bridge.UseCoin(30));
    // 100 - 30 leaves 70, so 71 is one too many. A refusal takes nothing, not even the part that
    // is there.
    EXPECT_FALSE(bridge.UseCoin(71));
    EXPECT_EQ(App::User()->SoftCurrency(), 70);
    EXPECT_EQ(bridge.GetItemName(2), "ItemCoins");
    // An id that the content does not know still gets a name, made from the number itself.
    EXPECT_EQ(bridge.GetItemName(5000), "5000的名称");

    bridge.ShowCurrencyConfirmDialog(1, 60, 7, 1.99f, "Sure?",
                                     {engine::NoOwner, [this](bool yes) { outcomes.push_back(yes); }});
    // The dialog exists as soon as the call returns, since no frame has run before its text is
    // read.
    EXPECT_EQ(TextOf("Body/Message"), "Sure?");
    TapObject("Row/Yes");
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(OfflinePublisherTest, ReportsLevelCodesAndMarketingMilestones) {
    Launch();
    const auto region = App::User()->Regions().Selected();
    region->SetSelectedLevelType(LevelData::Type::Normal);
    UDataSupportExternal::SetGameLevel();
    // The first level of the first region has the code 1.
    EXPECT_EQ(UDataSupportExternal::currentGameLevel, 1);
    SDKInit::SendDownLoadBundleLog(1);
    EXPECT_TRUE(Logged("sendStreamEvent(LoadLevel, 010101, 0)"));

    SDKInit::SendFBEventByPay(2);
    // Two videos are one short of the milestone, and the payment before them logs nothing either.
    // One more of each brings both events.
    for (int i = 0; i < 2; ++i) SDKInit::SendFBEventByVideo();
    EXPECT_FALSE(Logged("sendFBEvent"));
    SDKInit::SendFBEventByPay(1);
    SDKInit::SendFBEventByVideo();
    // Logged matches a part of an entry, so the open bracket leaves the remaining arguments
    // unchecked.
    EXPECT_TRUE(Logged("sendFBEvent(TotalPayBy4.99"));
    EXPECT_TRUE(Logged("sendFBEvent(WatchVideo3TimesLog"));
}

TEST_F(OfflinePublisherTest, LevelCodesNameTheRegionAndTheKindOfLevel) {
    Launch();
    auto& regions = App::User()->Regions();
    const auto second = regions[1];
    regions.SetSelected(second);
    // The code is a static value that changes only when SetGameLevel works it out, so it has to be
    // called after each new selection and before reading.
    const auto code = [] {
        UDataSupportExternal::SetGameLevel();
        return UDataSupportExternal::currentGameLevel;
    };
    second->SetSelectedLevel(second->SpecialLevels()[4]);
    // The fifth level of the second region counts as 1 * 100 + 5 = 105. Special levels carry the
    // same number with a minus sign.
    EXPECT_EQ(code(), -105);
    second->SetSelectedLevel(second->NormalLevels()[4]);
    EXPECT_EQ(code(), 105);
    second->SetSelectedLevelType(LevelData::Type::Daily);
    EXPECT_EQ(code(), -2001);
    // The index names which repetition level is meant and is set before the type that makes it
    // count.
    second->SetSelectedRepetitionIndex(1);
    second->SetSelectedLevelType(LevelData::Type::Repetition);
    EXPECT_EQ(code(), -3101);
    // The game's bridge keeps its own idea of the current level, and selecting one in the profile
    // does not set it.
    EXPECT_EQ(UDataSupport::Instance()->CurrentGameLevel(), UConstants::NO_LEVEL);
}

TEST_F(OfflinePublisherTest, TheFirstPlayFunnelEndsForGoodOutsideTheFirstRegion) {
    Launch();
    auto& regions = App::User()->Regions();
    SDKInit::SendEnterGameLog(5, false);
    EXPECT_TRUE(Logged("sendStreamEvent(EnterGameLog, 载入关卡场景, 0)"));
    regions.SetSelected(regions[1]);
    // This step is reported from the second region. It logs nothing and closes the funnel, so step
    // 7 stays silent even though the first region is selected again.
    SDKInit::SendEnterGameLog(6, false);
    regions.SetSelected(regions[0]);
    SDKInit::SendEnterGameLog(7, false);
    // The entry for step 5 holds the same words without the last two characters, so it cannot
    // match here by accident.
    EXPECT_FALSE(Logged("载入关卡场景完成"));
    EXPECT_FALSE(Logged("关卡准备界面打开"));
    // The end is kept as a stored flag, not merely worked out from the selected region.
    EXPECT_TRUE(UPlayerUtils::GetFlag("BeEnterGameEnd"));
}
