/*
 * Opens the store's popups and panels inside the running menus and checks what they offer, charge,
 * grant and answer. Windows are reached by scene path or through PanelControl, and frames are run
 * after each action, because opening, closing and paying take time. Payments go to an offline
 * publisher that is set to accept them before the game starts. Which offer a short player sees
 * depends on the balance and on a payer score that the tests write themselves. Many answers and
 * gifts wait for a window to be closed, so dismissing popups is part of the flow under test and
 * not just tidying up.
 */
#include "game/app/remoteoffer/RemoteOffer.h"

#include "game/app/config/RemoteConfig.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/TimeDataManager.h"

#include "engine/render/Screen.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/UiMesh.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/TextInput.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/hub/Hub.h"
#include "game/mission/GameTime.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/sdk/UZentiq.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyConfirmation.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/gifts/GiftSniperCertificatePackPopup.h"
#include "game/store/gifts/SniperCertificatePackShow.h"
#include "game/store/packs/PacksStore.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/popups/BuyPowerupPopup.h"
#include "game/store/popups/CustomBanner.h"
#include "game/store/popups/ExchangeCDKeyPanel.h"
#include "game/store/shortage/BuyMoney.h"
#include "game/store/shortage/BuyMoneyByMonthly.h"
#include "game/store/shortage/BuyNotEnoughCurrency.h"
#include "game/store/shortage/DiscountPackPopup.h"
#include "game/store/thanks/BuyThanks.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/GiftConfirmationPopup.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"
#include "support/SentPages.h"

namespace store_windows_test {

struct StoreWindows : MenusTest {
    void SetUp() override {
        // The setting and the publisher are both in place before StartGame, so the game finds them
        // when it starts.
        services.settings.Set("publisher.payments", std::string("Accept"));
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        StartGame();
    }

    // The result is dereferenced unchecked, so the component has to sit on the popup's root object
    // and not on a child.
    template <class T>
    T& Popup(const std::string& name) const {
        return *At("Popups/" + name).GetComponent<T>();
    }
    // Only active cells are searched, as Inactive::Include is not passed. Cells that a popup has
    // switched off therefore do not count as shown.
    static std::vector<std::string> ShownPacks(engine::SceneObject& popup) {
        std::vector<std::string> names;
        for (const auto& cell : popup.GetComponentsInChildren<Menu::StoreItemPack>())
            names.push_back(cell->Data()->UniqueId());
        return names;
    }
    /// A panel with no popups of its own, or with the upsell switch on.
    Menu::BuyPanel& BarePanel(bool upsell = false) {
        // fmt writes a bool as true or false, which is valid JSON as it stands. The doubled braces
        // come out as single ones.
        return *Spawn(fmt::format(
                          R"({{"name": "Panel", "components": [{{"$type": "Menu.BuyPanel", "_beBuyMoney": {}}}]}})",
                          upsell))
                    ->GetComponent<Menu::BuyPanel>();
    }
    // The score goes into the stored preferences and not into the manager, so it has to be read
    // back before the grade can be worked out from it. The order of the three calls matters.
    static void SetPayerScore(int score) {
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        UserAppraiseScoreManager::Instance()->ReadUserScore();
        UserAppraiseScoreManager::Instance()->UpdateUserScoreGrade();
    }
    // The fields are the rest of the banner's JSON object, without braces and without the id,
    // which is "spring" throughout. The web answer for that id is prepared first, since accepting
    // the banner makes the claim.
    void AcceptBanner(const std::string& fields) {
        services.web.Answer("spring", "Success");
        App::GetRemoteOffer()->SetDownloadedBanner(RemoteOffer::Decode(R"({"id": "spring", )" + fields + "}"));
        Popup<Menu::CustomBanner>("Banner").Show(App::GetRemoteOffer()->DownloadedBanner());
        // The banner gets time to open before it is accepted, and a full second afterwards for the
        // claim and the action.
        RunSeconds(0.5);
        Popup<Menu::CustomBanner>("Banner").OnAccept();
        RunSeconds(1);
    }
};

TEST_F(StoreWindows, AShortageOffersTheSmallestPackThatCoversItAndThenResumesOnce) {
    int resumed = 0;
    User().SetSoftCurrency(1000);
    // The amount is the whole price and not the shortage. With 1000 coins in hand 3000 are
    // lacking, so the pack of 2,400 is too small and the one of 6,600 is the smallest that covers
    // it.
    Popup<Menu::BuyMoney>("BuyMoney").Show(StoreCurrency::Soft, 4000, {engine::NoOwner, [&] { ++resumed; }});
    RunSeconds(0.5);
    Menu::BuyPanel& panel = *At("Popups/BuyMoney/Frame/Body/WatchOrBuy/Buy").GetComponent<Menu::BuyPanel>();
    EXPECT_EQ(panel.Item()->UniqueId(), "PackCoins2");
    panel.BuyIap();
    RunSeconds(2);
    // The paused purchase is resumed exactly once, and the popup closes by itself without a call
    // to Dismiss.
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(IsShown("Popups/BuyMoney"));
}

TEST_F(StoreWindows, AShortageShowsTheVideoOfItsOwnCurrencyFromItsFirstFrame) {
    // Each opening follows one of the other currency, whose video button was left on.
    auto& popup = Popup<Menu::BuyMoney>("BuyMoney");
    for (const StoreCurrency currency :
         {StoreCurrency::Hard, StoreCurrency::Soft, StoreCurrency::Hard, StoreCurrency::Soft}) {
        // Built from the current balance, so the player is 500 short in either currency, whatever
        // the balance is.
        popup.Show(currency, Menu::StoreSteps::Balance(currency) + 500, {});
        // The first round looks straight after Show, before any frame has run, so a button
        // corrected only by a later update would be caught.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(At("Popups/BuyMoney/Frame/Body/WatchOrBuy/ForCoins").IsActiveSelf(),
                      currency == StoreCurrency::Soft)
                << frame;
            EXPECT_EQ(At("Popups/BuyMoney/Frame/Body/WatchOrBuy/ForDiamonds").IsActiveSelf(),
                      currency == StoreCurrency::Hard)
                << frame;
            RunFrames();
        }
        popup.Dismiss();
        RunSeconds(0.5);
    }
}

// The score sets how far above the covering pack the offer goes: none for 100, one size for 900,
// two for 100000. For a shortage of 300, which the first pack covers, that gives the first, second
// and third pack.
TEST_F(StoreWindows, TheBiggerPayersAreOfferedOneOrTwoSizesAboveThePackThatCovers) {
    // The coin packs hold 2,400, 6,600, 14,400, 31,000, 84,000 and 180,000 coins.
    const struct {
        int score, missing;
        const char* pack;
    } cases[] = {
        {100, 300, "PackCoins1"},    {900, 300, "PackCoins2"},    {100000, 300, "PackCoins3"},
        {100, 2400, "PackCoins1"},   {100, 2401, "PackCoins2"},   {100000, 84000, "PackCoins6"},
        {900, 180000, "PackCoins6"}, {100, 500000, "PackCoins6"},
    };
    auto& popup = Popup<Menu::BuyMoney>("BuyMoney");
    // The other rows sit on the edges. 2400 is just covered by the first pack and 2401 needs the
    // second. 84000 needs the fifth, and two sizes up stops at the sixth, the last. 500000 is more
    // than any pack holds and also gets the sixth.
    for (const auto& [score, missing, pack] : cases) {
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        UserAppraiseScoreManager::Instance()->ReadUserScore();
        UserAppraiseScoreManager::Instance()->UpdateUserScoreGrade();
        User().SetSoftCurrency(1000);
        // The balance is put back to 1000 in each round, so the price comes to 1000 plus the
        // shortage.
        popup.Show(StoreCurrency::Soft, 1000 + missing, {});
        RunSeconds(0.5);
        EXPECT_EQ(At("Popups/BuyMoney/Frame/Body/WatchOrBuy/Buy").GetComponent<Menu::BuyPanel>()->Item()->UniqueId(),
                  pack)
            << score << " short of " << missing;
        popup.Dismiss();
        RunSeconds(0.5);
    }
}

TEST_F(StoreWindows, TheComparisonShowsTheLeastAndTheBestPack) {
    User().SetSoftCurrency(0);
    Menu::BuyNotEnoughCurrency& popup = Popup<Menu::BuyNotEnoughCurrency>("NotEnoughCoins");
    popup.Show(StoreCurrency::Soft, 100, {});
    RunSeconds(0.5);
    EXPECT_THAT(ShownPacks(popup.Object()), testing::ElementsAre("PackCoins1", "PackCoins3", "PackCoinsSix"));
    // Shown again without closing it first, so the new cards must replace the old ones. No coin
    // pack holds 500,000, and the comparison shrinks to the biggest one alone.
    popup.Show(StoreCurrency::Soft, 500000, {});
    RunSeconds(0.5);
    EXPECT_THAT(ShownPacks(popup.Object()), testing::ElementsAre("PackCoins6"));
}

TEST_F(StoreWindows, TheHubShowsTheCertificatePackAsItStandsSoThatClosingItCountsAsAPassiveRefusal) {
    // A refusal costs 2 points when the player opened the offer himself, 6 when it was put before him.
    GoTo("Hub");
    SetPayerScore(100);
    root->GetComponentInChildren<Menu::Hub>(engine::Inactive::Include)->OnClickToSniperCertificatePack();
    RunSeconds(0.5);
    auto& popup = Popup<Menu::GiftSniperCertificatePackPopup>("Certificate");
    ASSERT_TRUE(popup.Object().IsActiveInHierarchy());
    popup.OnClickToClose();
    RunSeconds(0.5);
    // 100 less the 6 points of an offer put before the player. 98 would mean that the hub had
    // counted it as opened by the player himself.
    EXPECT_EQ(UserAppraiseScoreManager::Instance()->UserScore(), 94);
}

TEST_F(StoreWindows, ThePowerupPopupPausesAndListsOnlyPacksThatHoldThePowerup) {
    // Starts from a known time scale, so that the pause to 0 and the return to 1 can both be told
    // apart from what was there before.
    GameTime::SetTimeScale(1);
    Menu::BuyPowerupPopup& popup = Popup<Menu::BuyPowerupPopup>("BuyPowerup");
    popup.Show(engine::Resources::Load<ItemData>("Items/Spotter"), {});
    RunSeconds(0.5);
    EXPECT_THAT(ShownPacks(popup.Object()), testing::ElementsAre("PackSpotter", "PackPowerups"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The popup has to close while game time stands still, and only its closing sets time going
    // again.
    popup.Dismiss();
    RunSeconds(0.5);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(StoreWindows, ABannerSellsAtItsDiscountAndGivesOnlySoundExtras) {
    User().SetSoftCurrency(600);
    const int diamonds = User().HardCurrency();
    const std::string diamond = User().HardCurrencyData()->UniqueId();
    // Both extras name the same item, one with 7 and one with -5. The negative one must be left
    // out, so the diamonds rise by 7 and not by 2.
    AcceptBanner(
        fmt::format(R"("Action": "BuyItem", "BuyInSoftCurrency": true, "Item": {{"ID": "{0}", "Discount": 0.5}},
        "ExtraItems": [{{"ID": "{1}", "Amount": 7}}, {{"ID": "{1}", "Amount": -5}}])",
                    User().FirstWeapon()->UniqueId(), diamond));
    // A purchase in coins asks for confirmation first, and nothing is paid until then.
    Popup<Menu::BuyConfirmation>("Confirmation").ConfirmPurchase();
    RunSeconds(1);
    EXPECT_TRUE(User().FirstWeapon()->Owned());
    // 600 coins less 300 leave 300, so the weapon went at half its price of 600.
    EXPECT_EQ(User().SoftCurrency(), 300);
    EXPECT_FALSE(IsShown("Popups/Banner"));
    // The extras come one by one once the thanks have closed.
    ASSERT_TRUE(IsShown("Popups/WeaponThanks"));
    EXPECT_EQ(User().HardCurrency(), diamonds);
    Popup<Menu::BuyWeaponThanks>("WeaponThanks").Dismiss();
    // A tenth of a second is not enough for the thanks to finish closing, so the gift must still
    // be held back.
    RunSeconds(0.1);
    EXPECT_EQ(User().HardCurrency(), diamonds);
    EXPECT_FALSE(IsShown("Popups/GiftConfirmation"));
    RunSeconds(0.5);
    EXPECT_EQ(User().HardCurrency(), diamonds + 7);
    ASSERT_TRUE(IsShown("Popups/GiftConfirmation"));
    Popup<Menu::GiftConfirmationPopup>("GiftConfirmation").Dismiss();
    // Time enough for a second gift to turn up if the negative entry had been queued as well.
    RunSeconds(2);
    EXPECT_EQ(User().HardCurrency(), diamonds + 7);
    EXPECT_FALSE(IsShown("Popups/GiftConfirmation"));
}

TEST_F(StoreWindows, AClaimIsRecordedAndTheOfferClearedEvenThoughTheBannersOwnActionClosesIt) {
    // The claim runs on the banner, and its answer gives the item and dismisses the banner before the claim is noted.
    const int diamonds = User().HardCurrency();
    AcceptBanner(fmt::format(R"("Action": "GiveItem", "Item": {{"ID": "{0}", "Amount": 7}})",
                             User().HardCurrencyData()->UniqueId()));
    EXPECT_EQ(User().HardCurrency(), diamonds + 7);
    EXPECT_FALSE(IsShown("Popups/Banner"));
    EXPECT_FALSE(App::GetRemoteOffer()->DownloadedBanner());
    // The status is found by id after the banner itself has been cleared, so the claim stays on
    // record without it.
    const auto status = App::GetRemoteOffer()->FindStatusByID("spring");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->Claimed);
}

TEST_F(StoreWindows, AThanksFollowsEveryWayThatTheConfigurationNamesAlsoForAPart) {
    // This changes the configuration that the panels read. Confirmation is switched off, so the
    // purchase goes straight through, and thanks are switched on for coins only.
    Menu::BuyPanel::Config& config = RemoteConfig::GetMutable<Menu::BuyPanel::Config>("BuyPanel");
    config.ConfirmOptions = Menu::BuyPanel::Options::None;
    config.ThanksOptions = Menu::BuyPanel::Options::Soft;
    const engine::Ref<WeaponData> weapon = User().FirstWeapon();
    weapon->SetAmount(1);
    User().SetSoftCurrency(1000000);
    // The upgrades window has not been opened, so its panel is looked for among inactive objects
    // as well.
    Menu::BuyPanel& panel = *At("Windows/Upgrades").GetComponentInChildren<Menu::BuyPanel>(engine::Inactive::Include);
    panel.Set(weapon->GetPartUpgrade("Scope"));

    std::optional<Store::BuyResult> answer;
    panel.BuySoftCurrency({engine::NoOwner, [&](Store::BuyResult result) { answer = result; }});
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/Thanks"));
    // The purchase is done, but the caller is kept waiting until the player has closed the thanks.
    EXPECT_FALSE(answer.has_value());
    Popup<Menu::BuyThanks>("Thanks").Dismiss();
    RunSeconds(1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(Store::IsSuccess(*answer));
}

TEST_F(StoreWindows, WithNoPackForSaleTheComparisonShowsNoCardAndStillCloses) {
    // The starter pack is bought once so that it is no longer for sale. Putting it into every cell
    // of the comparison leaves the popup with nothing to offer.
    const engine::Ref<StoreItemPackData> starter = engine::Resources::Load<StoreItemPackData>("Items/Packs/Starter");
    std::optional<Store::BuyResult> bought;
    App::GetStore()->Buy(starter, {engine::NoOwner, [&](Store::BuyResult result) { bought = result; }},
                         StoreCurrency::Iap);
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }));
    Menu::BuyNotEnoughCurrency& popup = Popup<Menu::BuyNotEnoughCurrency>("NotEnoughCoins");
    // Inactive cells are included, since a cell left with its old pack could still show a card.
    for (const auto& cell : popup.Object().GetComponentsInChildren<Menu::StoreItemPack>(engine::Inactive::Include))
        cell->SetData(starter);

    popup.Show(StoreCurrency::Soft, 100, {});
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("Popups/NotEnoughCoins"));
    EXPECT_THAT(ShownPacks(popup.Object()), testing::IsEmpty());
    // Closing must also work when there is no card at all to animate or to pick from.
    popup.Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Popups/NotEnoughCoins"));
}

TEST_F(StoreWindows, TheCertificateShowsAsOwnedForAsLongAsItPaysAlsoAfterARestart) {
    // The dates below are counted from TimeDataManager's time, which has to be the server's for
    // the result to mean anything.
    ASSERT_TRUE(TimeDataManager::isServerTime());
    Menu::SniperCertificatePackShow& view =
        *root->GetComponentInChildren<Menu::SniperCertificatePackShow>(engine::Inactive::Include);
    const auto ownedShown = [&view] { return view.Object().FindChild("Owned")->IsActiveSelf(); };
    for (const auto& [daysAgo, owned] : {std::pair{3, true}, {30, true}, {31, false}}) {
        // The purchase date is written straight to the preferences, which is all that a restarted
        // game has to go by. Thirty days after the purchase the certificate still counts as owned,
        // on the thirty-first day it does not.
        UPlayerUtils::SaveDate("SniperCertificatePack_BuyDateTime", TimeDataManager::NowTime().AddDays(-daysAgo));
        view.UpdateUI();
        EXPECT_EQ(ownedShown(), owned) << daysAgo;
        // The two marks exclude each other: the player sees either Owned or Buy, never both or
        // neither.
        EXPECT_EQ(view.Object().FindChild("Buy")->IsActiveSelf(), !owned) << daysAgo;
    }
}

// Three purchases on one panel: refused by the store, paid in coins, and paid with money. The
// first two answer within the call, with no frame run, while the third answers only after its
// reward popup has been closed.
TEST_F(StoreWindows, APanelAnswersOnlyOnceThePurchaseReachedTheStoreAndAfterItsThanks) {
    Menu::BuyPanel& panel = BarePanel();
    std::vector<Store::BuyResult> answers;
    const Menu::BuyPanel::ResultCallback note(engine::NoOwner,
                                              [&](Store::BuyResult result) { answers.push_back(result); });
    const auto skip = engine::Resources::Load<StoreItemPackData>("Items/Packs/Skip");
    const int price = *skip->SoftCurrencyCost();

    // Without the upsell switch or a shortage popup the store itself refuses.
    panel.Set(skip);
    // One coin less than the price, so the refusal can only be about the balance.
    User().SetSoftCurrency(price - 1);
    panel.BuySoftCurrency(note);
    EXPECT_THAT(answers, testing::ElementsAre(Store::BuyResult::FailedNotEnoughCurrency));

    // Coins are thanked for only when the configuration says so.
    answers.clear();
    User().SetSoftCurrency(price);
    panel.BuySoftCurrency(note);
    EXPECT_THAT(answers, testing::ElementsAre(Store::BuyResult::Succeeded));
    EXPECT_EQ(User().SoftCurrency(), 0);

    // Money is: the shared reward popup lists the pack's lines for the quantity, and the answer waits for it.
    answers.clear();
    const auto coins = engine::Resources::Load<StoreItemPackData>("Items/Packs/Coins1");
    const int amount = coins->Items()[0].Amount();
    // A quantity of 2 has to show in both places: twice the pack's coins on the balance and the
    // same number in the popup.
    panel.Set(coins, 2);
    panel.BuyIap(note);
    Menu::GetRewardPopup& reward = *PanelControl::Instance()->_getRewardPop;
    ASSERT_TRUE(RunUntil([&] { return reward.Object().IsActiveSelf(); }));
    EXPECT_EQ(User().SoftCurrency(), 2 * amount);
    // Looks for the number anywhere in any of the popup's texts, so the check does not depend on
    // layout or wording.
    EXPECT_THAT(reward.Object().GetComponentsInChildren<engine::TextFace>(),
                testing::Contains(testing::Truly([&](const engine::TextFace* text) {
                    return text->Text().find(std::to_string(2 * amount)) != std::string::npos;
                })));
    // Two seconds without an answer show that the panel waits for the player and not for a timer.
    RunSeconds(2);
    EXPECT_TRUE(answers.empty());
    reward.Dismiss();
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, testing::ElementsAre(Store::BuyResult::Succeeded));
}

TEST_F(StoreWindows, AShortPlayerIsOfferedWhatSuitsTheirPayerSegment) {
    const auto skip = engine::Resources::Load<StoreItemPackData>("Items/Packs/Skip");
    PanelControl& panels = *PanelControl::Instance();
    const struct {
        // The score alone decides the segment. Four of the seven segments share the discount pack,
        // and the other three each have a window of their own.
        int score;
        const char* segment;
        engine::SceneObject* offer;
    } cases[] = {
        {1500, "big payer", &panels._giftCoinDiscountPack->Object()},
        {800, "middle payer", &panels._giftCoinDiscountPack->Object()},
        {100, "default payer", &panels._buyMoney->Object()},
        {550, "pay-only player without a card", &panels._buyMoneyByMonthly->Object()},
        {50, "video watcher", &panels.giftVideoPop->Object()},
        {30, "video and interstitial watcher", &panels._giftCoinDiscountPack->Object()},
        {10, "interstitial watcher", &panels._giftCoinDiscountPack->Object()},
    };
    // The upsell switch makes a shortage open an offer. A panel without it passes the store's
    // refusal straight to the caller.
    Menu::BuyPanel& panel = BarePanel(true);
    panel.Set(skip);
    for (const auto& [score, segment, offer] : cases) {
        SetPayerScore(score);
        User().SetSoftCurrency(0);
        int answers = 0;
        panel.BuySoftCurrency({engine::NoOwner, [&](Store::BuyResult) { ++answers; }});
        RunSeconds(1);
        EXPECT_TRUE(offer->IsActiveSelf()) << segment;
        // No answer comes while the offer is open, nor after it is closed by hand. Code that calls
        // BuySoftCurrency must therefore not count on its callback to end a waiting state.
        EXPECT_EQ(answers, 0) << segment;
        // The offers are windows of different classes, so they are closed through the base class
        // they share.
        offer->GetComponent<Menu::Window>()->Dismiss();
        RunSeconds(1);
        EXPECT_FALSE(offer->IsActiveSelf()) << segment;
        EXPECT_EQ(answers, 0) << "an offer closed by hand ends the purchase: " << segment;
    }
}

TEST_F(StoreWindows, ASmallPayerSeesTheInterstitialOnlyAtTheFirstShortageEver) {
    SetPayerScore(350);
    // Ties the score of 350 to its segment. If the limits of the segments are moved, the test
    // stops here instead of checking some other segment's offers.
    ASSERT_EQ(UserAppraiseScoreManager::Instance()->GetUserScoreGrade(), UserScoreGrade::小额付费用户);
    const auto skip = engine::Resources::Load<StoreItemPackData>("Items/Packs/Skip");
    Menu::BuyPanel& panel = BarePanel(true);
    panel.Set(skip);
    User().SetSoftCurrency(0);
    int answers = 0;
    panel.BuySoftCurrency({engine::NoOwner, [&](Store::BuyResult) { ++answers; }});
    RunSeconds(1);
    // The first shortage sets this mark, which is how later ones are told from it. Neither coin
    // offer may appear this time.
    EXPECT_TRUE(UserAppraiseScoreManager::Instance()->BeHasSmallPaymentUserBuy());
    EXPECT_FALSE(PanelControl::Instance()->_giftCoinDiscountPack->Object().IsActiveSelf());
    EXPECT_FALSE(PanelControl::Instance()->_giftDailyCoinPackage->Object().IsActiveSelf());

    // Today's coin pack covers the price, so it is offered next; once bought, the discount pack is.
    User().SetSoftCurrency(0);
    for (const bool dailyBought : {false, true}) {
        App::SetHasDailyCoinPackage(dailyBought);
        panel.BuySoftCurrency({engine::NoOwner, [&](Store::BuyResult) { ++answers; }});
        RunSeconds(1);
        auto& offer = dailyBought ? PanelControl::Instance()->_giftCoinDiscountPack->Object()
                                  : PanelControl::Instance()->_giftDailyCoinPackage->Object();
        EXPECT_TRUE(offer.IsActiveSelf()) << dailyBought;
        offer.GetComponent<Menu::Window>()->Dismiss();
        RunSeconds(1);
    }
    EXPECT_EQ(answers, 0);
}

/// Where an element stands on the screen, in pixels; empty while it is not shown.
engine::Rect OnScreen(const engine::SceneObject& object) {
    // The lookup gives null for an element that is not on the screen, which turns into an empty
    // rectangle. Callers have to check the size before they trust an overlap test.
    const engine::ShownElement* shown =
        engine::SystemOf<engine::UiSystem>().Tree().Find(*object.GetComponent<engine::Element>());
    return shown ? shown->ScreenRect() : engine::Rect{};
}

TEST_F(StoreWindows, AGiftCodesTipsRiseBelowThePanelAndNeverCoverItsTitleOrInput) {
    auto& ui = engine::SystemOf<engine::UiSystem>();
    const auto tap = [&](std::string_view path) {
        // Asks the router for a point where a touch would reach this element. There is none when
        // something covers it, so the tap also proves that the player could press it.
        const std::optional<engine::Vector2> point = ui.Router().FindTouchPoint(At(path));
        ASSERT_TRUE(point) << path;
        device.BeginTouch(0, *point);
        // Press and release fall in different frames, as with a real finger.
        RunFrames();
        device.EndTouch(0);
        RunFrames();
    };
    // The menus' own tip without a network, in the game's language; a refused code gets no tip.
    const std::string gameLanguage = engine::Localization::Language();
    for (const auto& [language, text] :
         {std::pair("English", "Stay connected to the network"), {"Chinese", "保持网络连接"}}) {
        engine::Localization::SetLanguage(language);
        const bool online = false;
        // From nearly square to very wide, and one upright screen. The tip's place has to follow
        // the panel at each size.
        for (const auto& [width, height] :
             {std::pair(1280, 720), {800, 600}, {1920, 1080}, {1024, 768}, {2400, 1080}, {1080, 1920}}) {
            SCOPED_TRACE(testing::Message() << text << " " << width << "x" << height);
            engine::Screen::SetSize(width, height);
            // The network is off so that redeeming brings up the tip, and the two frames let the
            // layout settle at the new size.
            services.web.reachable = online;
            RunFrames(2);
            tap("Windows/Home/GiftCode");
            RunSeconds(0.5);
            At("Popups/GiftCode/Frame/Body/Input").GetComponent<engine::TextInput>()->SetValue("NOPE123");
            tap("Popups/GiftCode/Frame/Body/Buttons/Row/Redeem");
            ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("Tip(Clone)"); }, 2));
            const engine::Ref<engine::SceneObject> tip = engine::SceneObject::Find("Tip(Clone)");
            EXPECT_EQ(tip->GetComponentInChildren<engine::TextFace>()->Text(), text);

            const engine::Rect screen{0, 0, float(width), float(height)};
            const engine::Rect panel = OnScreen(At("Popups/GiftCode/Frame"));
            const engine::Rect title = OnScreen(At("Popups/GiftCode/Frame/Header"));
            const engine::Rect input = OnScreen(At("Popups/GiftCode/Frame/Body/Input"));
            // An empty rectangle overlaps nothing, so without this check an input that is not
            // shown would pass every test below.
            ASSERT_GT(input.height, 0);
            // The intersection equals the panel only if no part of it lies outside the screen.
            EXPECT_EQ(engine::Intersection(panel, screen), panel) << "the panel is on the screen";
            // Every frame of its life, from where it appears to where it rests and fades.
            const auto shown = [&] { return tip && tip->IsActiveInHierarchy(); };
            double life = 0;
            float strongest = 0;
            std::string fault;
            // Stops at the first frame that breaks a rule, so the message names the moment and the
            // height at which it happened.
            for (; shown() && fault.empty(); life += FrameSeconds) {
                // The tip fades, so a single frame says little about it. The highest opacity over
                // its life shows that it was really visible at some time.
                strongest = std::max(
                    strongest, DrawnAlpha(tip->GetComponentInChildren<engine::TextFace>()->GetElement().Object()));
                const engine::Rect place = OnScreen(*tip);
                const auto at = [&](const char* what) {
                    return fmt::format("{} at {:.2f} s, y {}", what, life, place.y);
                };
                if (engine::Overlap(place, title)) fault = at("over the title");
                if (engine::Overlap(place, input)) fault = at("over the input");
                if (engine::Intersection(place, screen) != place) fault = at("off the screen");
                // One pixel of tolerance on either side allows for rounding at odd screen sizes.
                if (place.x < panel.x - 1 || place.Max().x > panel.Max().x + 1) fault = at("wider than the panel");
                RunFrames();
            }
            EXPECT_EQ(fault, "");
            // Counted in whole frames, so the limit is set a little below two and a half seconds.
            EXPECT_GT(life, 2.4) << "a tip lives two and a half seconds";
            EXPECT_GT(strongest, 0.9f) << "the tip is seen each time, also when its object is used again";
            // After an early stop the tip may still be up, and it must be gone before the next
            // size looks for one by name.
            ASSERT_TRUE(RunUntil([&] { return !shown(); }, 3));
            EXPECT_TRUE(At("Popups/GiftCode").IsActiveSelf()) << "the panel stays open";
            At("Popups/GiftCode").GetComponent<Menu::ExchangeCDKeyPanel>()->Dismiss();
            RunSeconds(1);
        }
    }
    engine::Localization::SetLanguage(gameLanguage);
    services.web.reachable = true;
}

TEST_F(StoreWindows, ARedeemedCodePaysOnceAndASpentOneGetsNoAnswer) {
    services.web.reachable = true;
    Menu::ExchangeCDKeyPanel& panel = Popup<Menu::ExchangeCDKeyPanel>("GiftCode");
    const int diamonds = User().HardCurrency();
    const int coins = User().SoftCurrency();
    panel.Show();
    RunSeconds(0.5);
    At("Popups/GiftCode/Frame/Body/Input").GetComponent<engine::TextInput>()->SetValue("WELCOME");
    panel.OnClickToConfirm();
    RunSeconds(1);
    // The code is worth 50 diamonds and 1000 coins, each added once.
    EXPECT_EQ(User().HardCurrency(), diamonds + 50);
    EXPECT_EQ(User().SoftCurrency(), coins + 1000);

    std::vector<bool> answers;
    // Sends the spent code past the panel, directly to the service. The callback is not called at
    // all, not even with false.
    UZentiq::Instance()->GetCDKeyData("WELCOME",
                                      {engine::NoOwner, [&](bool ok, const std::string&) { answers.push_back(ok); }});
    RunSeconds(1);
    // A reply that is handed in afterwards must neither wake the old callback nor pay again.
    UZentiq::Instance()->OnGotCDKeyData("");
    EXPECT_THAT(answers, testing::IsEmpty());
    EXPECT_EQ(User().HardCurrency(), diamonds + 50);
}

// Each size of diamonds is on sale once: doubled until its first purchase, plain from then on, at once. The older
// store sells only plain ones.
TEST_F(StoreWindows, TheDiamondsPageSellsEachSizeOnceDoubledUntilItsFirstPurchase) {
    services.web.reachable = true;
    Menu::PacksStore& store = *PanelControl::Instance()->_packStore;
    store.Show();
    store.SelectCategory(Menu::PacksStore::Category::HardCurrency);
    RunSeconds(1);
    // A cell counts as on sale only while its buy button is visible. Cells that stay on the page
    // without one are passed over.
    const auto onSale = [this] {
        std::vector<std::string> names;
        for (const auto& cell : At("Popups/Store/Pages/Diamonds").GetComponentsInChildren<Menu::StoreItemPack>()) {
            if (cell->Object().FindChild("Offer/Buy")->IsActiveInHierarchy()) names.push_back(cell->Data()->Name());
        }
        return names;
    };
    using testing::ElementsAre;
    EXPECT_THAT(onSale(), ElementsAre("DoubleDiamonds1", "DoubleDiamonds2", "DoubleDiamonds3", "DoubleDiamonds4",
                                      "DoubleDiamonds5", "DoubleDiamonds6"));

    const int diamonds = User().HardCurrency();
    At("Popups/Store/Pages/Diamonds/Cells/Place2/DoubleDiamonds2").GetComponent<Menu::BuyPanel>()->BuyIap({});
    RunSeconds(2);
    // The doubled second size pays 660 diamonds.
    EXPECT_EQ(User().HardCurrency() - diamonds, 660);
    PanelControl::Instance()->_getRewardPop->Dismiss();
    RunSeconds(1);
    // Only the second place changes, from the doubled pack to the plain one, and the page does so
    // without being reopened.
    EXPECT_THAT(onSale(), ElementsAre("DoubleDiamonds1", "Diamonds2", "DoubleDiamonds3", "DoubleDiamonds4",
                                      "DoubleDiamonds5", "DoubleDiamonds6"));

    // The switch alone does not reach the open page. The change has to be announced, and one frame
    // later the page shows plain packs in every place, bought before or not.
    App::SetKeepV1Store(true);
    App::OnABTestsChanged();
    RunFrames();
    EXPECT_THAT(onSale(), ElementsAre("Diamonds1", "Diamonds2", "Diamonds3", "Diamonds4", "Diamonds5", "Diamonds6"));
    // Both calls are repeated to put the switch back, so the setting does not outlive this test.
    App::SetKeepV1Store(false);
    App::OnABTestsChanged();
}

TEST_F(StoreWindows, APurchaseReportsThePageOfTheScreenOpenedLast) {
    services.web.reachable = true;
    // Created before the first purchase, so that it takes down the page of every charge and
    // spending in the test.
    const test::SentPages sent;
    // Pays with money and then closes the reward popup, which would otherwise stay open over the
    // next purchase.
    const auto buyIn = [this](engine::SceneObject& screen) {
        screen.GetComponentInChildren<Menu::BuyPanel>(engine::Inactive::Include)->BuyIap({});
        RunSeconds(2);
        PanelControl::Instance()->_getRewardPop->Dismiss();
        RunSeconds(1);
    };
    Menu::PacksStore& store = *PanelControl::Instance()->_packStore;
    store.Show();
    store.SelectCategory(Menu::PacksStore::Category::HardCurrency);
    RunSeconds(1);
    buyIn(At("Popups/Store/Pages/Diamonds/Cells/Place1/DoubleDiamonds1"));
    // A shortage offer over the store sells under its own page, and the store's comes back once it is gone.
    Menu::BuyMoney& shortage = *PanelControl::Instance()->_buyMoney;
    // With no coins a price of 100 is a shortage, so the popup has a pack to sell.
    User().SetSoftCurrency(0);
    shortage.Show(StoreCurrency::Soft, 100, {});
    RunSeconds(1);
    buyIn(shortage.Object());
    shortage.Dismiss();
    RunSeconds(1);
    buyIn(At("Popups/Store/Pages/Diamonds/Cells/Place3/DoubleDiamonds3"));
    // Page 1 for the store, 2 for the shortage offer above it, and 1 again once the offer is
    // closed.
    EXPECT_THAT(sent.charges, testing::ElementsAre(1, 2, 1));
    store.Dismiss();
    RunSeconds(1);

    // Coins spent on a part in the upgrades screen, through its confirmation, which has no page of its own.
    GoTo("Upgrades");
    const engine::Ref<WeaponData> weapon = User().FirstWeapon();
    weapon->SetAmount(1);
    User().SetSoftCurrency(1000000);
    Menu::BuyPanel& panel = *At("Windows/Upgrades").GetComponentInChildren<Menu::BuyPanel>(engine::Inactive::Include);
    panel.Set(weapon->GetPartUpgrade("Scope"));
    // With the configuration unchanged the panel opens the confirmation first, and the coins are
    // spent from there.
    panel.BuySoftCurrency({});
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/Confirmation"));
    Popup<Menu::BuyConfirmation>("Confirmation").ConfirmPurchase();
    RunSeconds(1);
    // The confirmation was opened last, yet the spending is reported under 25, the page of the
    // upgrades screen. It is the only entry, as the three purchases for money were taken down as
    // charges.
    EXPECT_THAT(sent.spendings, testing::ElementsAre(25));
}

}  // namespace store_windows_test
