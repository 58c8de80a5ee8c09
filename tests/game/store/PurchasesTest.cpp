/*
 * Tests the shop from price tags to saved results: timed deliveries, packs sold for money, daily
 * rewards, gift codes and restores. Most tests change the player's state, buy or collect
 * something, then launch again, either normally with time passed or after a crash, to see what was
 * really kept. The final test plays hundreds of random shop actions and keeps its own books beside
 * the game's, comparing both after every step.
 */
#include <random>

#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/store/monthly/MonthlyCardPackData.h"
#include "game/store/monthly/MonthlyItemData.h"
#include "game/store/packs/SniperCertificatePack.h"
#include "game/store/popups/GiftCode.h"
#include "game/tools/UInnerDataManager.h"
#include "platform/publisher/PublisherSheet.h"
#include "support/AppTest.h"

namespace purchases_test {

using engine::TimeSpan;
using Result = Store::BuyResult;

struct Purchases : AppTest {
    void SetUp() override { Launch(); }

    // Looked up anew at each call, so that no reference is carried from one launch into the next.
    static engine::Ref<UpgradablePart> Clip() { return Weapon("Thrush")->GetPartUpgrade("Clip"); }
};

TEST_F(Purchases, ATimedOrderGetsCheaperToSkipAndSurvivesARestart) {
    Weapon("Thrush")->SetAmount(1);
    Weapon("Thrush")->Upgrades().Set("Clip", 4);
    User().SetSoftCurrency(100000);
    const TimeSpan wait = Clip()->DeliveryTime();
    // The full skip price is taken before ordering, as the reference for the reduced price below.
    const int skipPrice = *Clip()->SkipDeliveryCost();
    EXPECT_EQ(Buy(Clip(), StoreCurrency::Soft), Result::SucceededDeliveryPending);
    EXPECT_EQ(Buy(Clip(), StoreCurrency::Soft), Result::FailedWaitingDelivery);

    // After 60 percent of the wait, 40 percent is left, and the skip price shrinks with it and is
    // rounded up. A full price of 10, for example, would become 4.
    Launch(TimeSpan::FromSeconds(wait.TotalSeconds() * 0.6));
    EXPECT_EQ(Shop().PendingOrders().at(0)->GetInstantDeliveryCost(AppDateTime::UtcNow()), std::ceil(skipPrice * 0.4));
    EXPECT_FALSE(Shop().PendingOrders().at(0)->IsReady());

    // With this launch 1.6 times the wait has passed, so the order is ready. It is still listed
    // until it is delivered.
    Launch(wait);
    EXPECT_TRUE(Shop().PendingOrders().at(0)->IsReady());
    EXPECT_TRUE(Shop().DeliverOrder(Store::Item(Clip())));
    // The first delivery has used up the order, so a second one must fail and the level must stop
    // at 5.
    EXPECT_FALSE(Shop().DeliverOrder(Store::Item(Clip())));
    EXPECT_EQ(Clip()->GetUpgradeLevel(), 5);
}

TEST_F(Purchases, ANegativeOrHugeQuantityMakesNoCurrency) {
    User().SetHardCurrency(100);
    EXPECT_EQ(Buy(Pack("Spotter"), StoreCurrency::Hard, -1), Result::FailedCantBuyApply);
    // For the huge quantity just the lack of success is fixed, not which refusal it gets. The
    // unchanged balance below covers both purchases.
    EXPECT_FALSE(Store::IsSuccess(Buy(Pack("Spotter"), StoreCurrency::Hard, 171798692)));
    EXPECT_EQ(User().HardCurrency(), 100);
}

TEST_F(Purchases, ThePricingGroupDecidesWhichDollarPacksAreSoldForMoney) {
    // Offered in groups F, B, C and A, in that order; the starter pack is no dollar pack.
    const std::vector<std::pair<std::string, std::array<bool, 4>>> packs{
        {"Coins2", {true, false, false, true}},     {"Diamonds2", {true, false, false, true}},
        {"CoinsSix", {true, true, false, false}},   {"DiamondsSix", {true, true, false, false}},
        {"CoinsEight", {true, false, true, false}}, {"DiamondsEight", {true, false, true, false}},
        {"Starter", {true, true, true, true}},
    };
    // The order must match the columns above. Coins2 is true in columns 0 and 3, so groups F and A
    // sell it while B and C answer FailedIAPNotAvailable.
    const std::array groups{ABTestHex::F, ABTestHex::B, ABTestHex::C, ABTestHex::A};
    for (std::size_t group = 0; group < groups.size(); ++group) {
        App::SetIAPPricingGroup(groups[group]);
        for (const auto& [pack, offered] : packs) {
            EXPECT_EQ(Shop().CanBuy(Pack(pack), StoreCurrency::Iap),
                      offered[group] ? Result::Succeeded : Result::FailedIAPNotAvailable)
                << pack << " in group " << group;
        }
    }
}

TEST_F(Purchases, TheEnergyRefillIsFreeOnlyUntilTheThirdMissionOfTheFirstCity) {
    const auto refill = Pack("Energy");
    const int price = *refill->StoreInfo().HardCurrencyCost();
    // With a price of zero, the free and the paid refill could not be told apart.
    ASSERT_GT(price, 0);
    LevelList& missions = User().Regions()[0]->NormalLevels();
    // The price is checked before the mission is completed: with 0, 1 and 2 missions won the
    // refill is free, and with 3 it costs the full price. The check after the loop sees 4.
    for (int won = 0; won < 4; ++won) {
        EXPECT_EQ(refill->HardCurrencyCost(), won < 3 ? 0 : price) << won;
        missions[won]->SetIsCompleted(true);
    }
    EXPECT_EQ(refill->HardCurrencyCost(), price);
}

TEST_F(Purchases, ARestoreWithoutBillingFailsAndHoldsTheMenusUntilItsMessageHasGone) {
    const int coins = User().SoftCurrency();
    Shop().RestoreIapPurchases();
    // The shop counts as busy from the call on, even though the restore is bound to fail, and
    // stays so while the message is up.
    EXPECT_TRUE(Shop().Processing());
    RunFrames(2);
    const auto outcome = engine::SceneObject::Find("Outcome");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->GetComponent<engine::Label>()->Text(), "RESTORE FAILED");
    EXPECT_TRUE(RunUntil([] { return !Shop().Processing(); }));
    // The message must be gone by the time the shop is free again.
    EXPECT_FALSE(outcome->IsActiveInHierarchy());
    EXPECT_EQ(User().SoftCurrency(), coins);
}

TEST_F(Purchases, AOneTimePackIsSoldOnceAndADailyOneOnceADay) {
    EXPECT_EQ(Buy(Pack("Starter"), StoreCurrency::Iap), Result::Succeeded);
    EXPECT_EQ(Buy(Pack("DailyCoins"), StoreCurrency::Iap), Result::Succeeded);
    // The crash comes right after the purchases without an explicit save, so what is found next
    // must have been saved by buying.
    CrashAndLaunch();
    EXPECT_TRUE(Weapon("Heron")->Owned());
    EXPECT_FALSE(Store::IsSuccess(Buy(Pack("DailyCoins"), StoreCurrency::Iap)));
    // One day later the daily pack can be bought again, while the one-time pack stays refused.
    Launch(TimeSpan::FromDays(1));
    EXPECT_FALSE(Store::IsSuccess(Buy(Pack("Starter"), StoreCurrency::Iap)));
    EXPECT_EQ(Buy(Pack("DailyCoins"), StoreCurrency::Iap), Result::Succeeded);
}

TEST_F(Purchases, APackRaisesAPartToItsLevelButNeverLowersIt) {
    // Replaces the contents of the pack with one weapon and two part levels. The setting takes
    // effect at a launch, hence the second one in this test.
    SetForEveryLaunch(R"(StoreItemPackData._items=[{"_item": "@Items/Weapons/Thrush", "_amount": 1,
        "_upgrades": [{"_name": "Clip", "_level": 2}, {"_name": "Scope", "_level": 2}]}])");
    Launch();
    Weapon("Thrush")->SetAmount(1);
    // One part starts above the pack's level 2 and the other below it. The first must keep its 4,
    // the second must rise from 0 to 2.
    Weapon("Thrush")->Upgrades().Set("Clip", 4);
    Weapon("Thrush")->Upgrades().Set("Scope", 0);
    Pack("Starter")->BuyApply(1);
    EXPECT_EQ(Weapon("Thrush")->Upgrades()["Clip"], 4);
    EXPECT_EQ(Weapon("Thrush")->Upgrades()["Scope"], 2);
}

TEST_F(Purchases, TheMonthlyCardPaysEachDayOnceAndCatchesUp) {
    // Fetches the card anew each time, because the loop below launches the game again and again.
    const auto card = [] { return User().DefaultMonthly(); };
    const int first = card()->FirstRewards()[0].Count(), daily = card()->DailyRewards()[0].Count();
    User().SetHardCurrency(0);
    Buy(Pack("Monthly"), StoreCurrency::Iap);
    // Buying pays the first reward and also the first day, so one of the card's days is already
    // used up.
    EXPECT_EQ(User().HardCurrency(), first + daily);

    // The second number is the total of days paid so far. Five days away make 1 + 5 = 6, seven
    // more make 13, and a launch on the same day adds nothing. Forty days would make 53, but the
    // card ends at 31, and after that another day pays nothing.
    for (const auto& [daysAway, daysPaid] : {std::pair{5, 6}, {7, 13}, {0, 13}, {40, 31}, {1, 31}}) {
        Launch(TimeSpan::FromDays(daysAway));
        if (card()->IsPrizeAvailable()) card()->Collect(card()->DaysToCollect());
        // Collecting leaves the save to whatever comes next, here the game going to the background.
        App::SaveGame();
        CrashAndLaunch();
        EXPECT_EQ(User().HardCurrency(), first + daily * daysPaid) << daysAway;
    }
}

TEST_F(Purchases, TheCertificatePaysOnNewYearsDayAndOnceADay) {
    // The clock is moved before the launch, so that the game starts on the new date.
    services.clock.Set(services.clock.UtcNow().AddDays(304));
    Launch();
    User().SetHardCurrency(0);
    SniperCertificatePack::Instance()->Start();
    const int daily = SniperCertificatePack::Instance()->DailyRewards()[0].Count();
    // The certificate was started but not saved by the test, so its start must survive the crash
    // by itself.
    CrashAndLaunch();
    SniperCertificatePack::Instance()->GetDailyReward(false);
    // Starting and collecting on the same day together come to a single daily reward.
    EXPECT_EQ(User().HardCurrency(), daily);
    // Unlike the monthly card, missed days are not made up: three days later just one more reward
    // is paid, giving twice the daily amount and not four times.
    Launch(TimeSpan::FromDays(3));
    SniperCertificatePack::Instance()->GetDailyReward(false);
    EXPECT_EQ(User().HardCurrency(), 2 * daily);
}

TEST_F(Purchases, AGiftCodeSkipsBadEntriesAndIsSaved) {
    const int coins = User().SoftCurrency(), diamonds = User().HardCurrency();
    // The first and last entries grant 50 of item 1 and 1000 of item 2. The malformed entry and
    // the negative amount are passed over without ending the redemption.
    const std::string tip = GiftCode::Redeem(R"({"data": ["1_1_50", "1_x", "1_1_-9", "1_2_1000"]})");
    const auto name = [](int item) { return engine::Localization::Get(UInnerDataManager::GetItemName(item)); };
    EXPECT_EQ(tip, fmt::format("{}: 50{}, 1000{}", engine::Localization::Get("RewardGet"), name(1), name(2)));
    // The skipped entries must not leave gaps between the two rewards in the text.
    EXPECT_THAT(tip, testing::Not(testing::HasSubstr("  ")));
    EXPECT_EQ(GiftCode::Redeem(R"({"data": []})"), engine::Localization::Get("RewardGet") + ":");
    // An unlock takes the place of the text before it, so the 5 of item 1 are not mentioned,
    // though they are still credited. The reward after the unlock is appended as usual.
    EXPECT_EQ(GiftCode::Redeem(R"({"data": ["1_1_5", "3_0_2", "1_2_7"]})"),
              fmt::format("{}, 7{}", engine::Localization::Format("GiftCodeCitiesTo", 2), name(2)));
    CrashAndLaunch();
    // Both codes add up here: 50 + 5 for item 1 and 1000 + 7 for item 2, with nothing taken off
    // for the negative entry.
    EXPECT_EQ(User().HardCurrency(), diamonds + 55);
    EXPECT_EQ(User().SoftCurrency(), coins + 1007);
}

TEST_F(Purchases, ARestoresOutcomeAndAGiftCodesUnlockReadInTheGamesLanguage) {
    const std::string gameLanguage = engine::Localization::Language();
    // Evaluated inside the loop, so the item's name is read in the language set for that round.
    const auto coins = [] { return engine::Localization::Get(UInnerDataManager::GetItemName(2)); };
    const struct {
        const char* language;
        const char* restoreFailed;
        const char* allCities;
        const char* citiesToTwo;
    } cases[] = {{"English", "RESTORE FAILED", "Every city unlocked", "Cities unlocked up to 2"},
                 {"Chinese", "恢复失败", "解锁全关卡", "解锁到第2关"}};
    for (const auto& [language, restoreFailed, allCities, citiesToTwo] : cases) {
        SCOPED_TRACE(language);
        engine::Localization::SetLanguage(language);
        Shop().RestoreIapPurchases();
        RunFrames(2);
        EXPECT_EQ(engine::SceneObject::Find("Outcome")->GetComponent<engine::Label>()->Text(), restoreFailed);
        // The restore has to end before the next round starts another, whose message is looked up
        // by the same name.
        ASSERT_TRUE(RunUntil([] { return !Shop().Processing(); }));
        EXPECT_EQ(GiftCode::Redeem(R"({"data": ["1_1_5", "3_0_2", "1_2_7"]})"),
                  fmt::format("{}, 7{}", citiesToTwo, coins()));
        // A city number of -1 stands for all cities and has a text of its own, instead of "up to"
        // a number.
        EXPECT_EQ(GiftCode::Redeem(R"({"data": ["3_-1_0"]})"), allCities);
    }
    // The language is set through static calls and not through the fixture, so it is put back for
    // whatever runs next.
    engine::Localization::SetLanguage(gameLanguage);
}

/// Keeps books of its own, from nothing but the price tags and the store's answers.
struct RandomPurchases : Purchases {
    using Books = std::map<std::string, int>;

    // Reads everything the player owns into one map, in the same form as the expected books, so
    // that a single comparison catches a gain or a loss.
    static Books Holdings() {
        Books books{{"coins", User().SoftCurrency()}, {"diamonds", User().HardCurrency()}};
        for (const auto& weapon : User().AllWeapons()) {
            books[weapon->UniqueId()] = weapon->Amount();
            for (const auto& part : weapon->PartsUpgrades()) {
                // A part on order counts as if it had already arrived. Level 3 with a pending
                // order gives 4 and is still 4 after delivery, so paying raises the books and
                // delivering leaves them alone.
                books[part->UniqueId()] = part->GetUpgradeLevel() + (Shop().GetPendingOrderForItem(part) ? 1 : 0);
            }
        }
        return books;
    }
    template <class List>
    auto AnyOf(const List& list) {
        // The list must not be empty, as the remainder by its size would then be undefined.
        return list[random() % list.size()];
    }

    void BuyWithCurrency(Store::Item item) {
        const bool withCoins = random() % 3 != 0;
        const StoreCurrency currency = withCoins ? StoreCurrency::Soft : StoreCurrency::Hard;
        // Read before buying, since a successful purchase may change the price of the next one.
        const std::optional<int> price = item->CostIn(currency);
        // A refusal returns with the books untouched, so the comparison after the step also proves
        // that a refused purchase costs nothing.
        if (!Store::IsSuccess(Buy(item, currency))) {
            ++tally["refused"];
            return;
        }
        expected[withCoins ? "coins" : "diamonds"] -= price.value();
        // One more weapon or one more part level, counted at once even if the part still has to be
        // delivered.
        ++expected[item->UniqueId()];
        ++tally["bought"];
    }
    void BuyWithMoney() {
        const bool forCoins = random() % 2 == 0;
        const auto pack = Pack(fmt::format("{}{}", forCoins ? "Coins" : "Diamonds", 1 + random() % 2));
        const int amount = pack->Items()[0].Amount();
        // When the publisher answers by itself, the purchase must succeed exactly when the mood is
        // Accept, and only then are the books credited.
        if (mood != "Ask") {
            EXPECT_EQ(Store::IsSuccess(Buy(pack, StoreCurrency::Iap)), mood == "Accept");
            if (mood == "Accept") expected[forCoins ? "coins" : "diamonds"] += amount;
            ++tally[mood == "Accept" ? "paid" : "declined"];
            return;
        }
        // The payment sheet stays up until the player pays, cancels or leaves the game.
        answer.reset();
        // No object owns this callback. The answer was emptied before, so a value found later must
        // belong to this purchase.
        Shop().Buy(pack, {engine::NoOwner, [this](Store::BuyResult result) { answer = result; }}, StoreCurrency::Iap);
        RunFrames(3);
        const auto sheets = engine::FindComponents<platform::PublisherSheet>();
        ASSERT_EQ(sheets.size(), 1u);
        // As long as the sheet is open, the shop must not have answered.
        EXPECT_FALSE(answer.has_value());
        const int choice = random() % 3;
        // Leaving the game in the middle of a payment must grant nothing, so the expected books
        // stay as they are. Either a crash or a normal launch follows.
        if (choice == 2) {
            ++tally["left while paying"];
            return random() % 2 == 0 ? CrashAndLaunch() : Launch();
        }
        choice == 0 ? sheets[0]->Accept() : sheets[0]->Decline();
        ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }));
        EXPECT_EQ(Store::IsSuccess(*answer), choice == 0);
        if (choice == 0) expected[forCoins ? "coins" : "diamonds"] += amount;
        ++tally[choice == 0 ? "paid on the sheet" : "cancelled"];
    }
    void FinishAnOrder() {
        // AnyOf cannot pick from an empty list, so there is nothing to do without orders.
        if (Shop().PendingOrders().empty()) return;
        const Store::OrderPtr order = AnyOf(Shop().PendingOrders());
        // Collecting changes no expected amount, because the order was counted when it was bought.
        // The tally grows by one if the delivery succeeded.
        if (order->IsReady()) {
            tally["collected"] += Shop().DeliverOrder(order);
            return;
        }
        // Three out of four orders that are not ready are left waiting, so that enough of them
        // live on to become ready in a later launch.
        if (random() % 4 != 0) return;
        // The price falls as time passes and the order is gone after the purchase, so it is read
        // first. Skipping costs diamonds but adds no level, which the order has already
        // contributed.
        const std::optional<int> price = order->GetInstantDeliveryCost(AppDateTime::UtcNow());
        if (!Store::IsSuccess(Shop().BuyInstantDelivery(order))) return;
        expected["diamonds"] -= price.value();
        ++tally["skipped"];
    }
    void Step() {
        // Out of 20 equally likely numbers, 1 buys a weapon, 10 buy a part for an owned weapon, 4
        // pay with money, 3 deal with an order, and 2 launch the game again, one of them after a
        // crash.
        const int choice = random() % 20;
        if (choice < 1) return BuyWithCurrency(AnyOf(User().AllWeapons()));
        if (choice < 11)
            return BuyWithCurrency(AnyOf(AnyOf(ItemDataExtensions::Owned(User().AllWeapons()))->PartsUpgrades()));
        if (choice < 15) return BuyWithMoney();
        if (choice < 18) return FinishAnOrder();
        // The mood is changed just before a launch because it holds for a whole run; the setting
        // and the test's own copy must agree.
        mood = AnyOf(std::array{"Accept", "Decline", "Ask"});
        services.settings.Set("publisher.payments", std::string(mood));
        // A normal launch lets between 0 and 89 minutes pass, which is how waiting orders become
        // ready.
        choice == 18 ? CrashAndLaunch() : Launch(TimeSpan::FromMinutes(random() % 90));
    }

    // A fixed seed repeats the same draws in every execution, so a failing step number can be
    // reproduced.
    std::mt19937 random{12};
    /// How the publisher answers payments, for a whole run: at once, or through the sheet the player handles.
    std::string mood = "Accept";
    std::optional<Store::BuyResult> answer;
    // Kept apart from the tally: this map must equal Holdings key for key, and counters in it
    // would break the comparison.
    Books expected;
    Books tally;
};

TEST_F(RandomPurchases, NeitherLoseNorMakeAnything) {
    // The steps pick a part from the owned weapons, so at least one must be owned from the start.
    Weapon("Thrush")->SetAmount(1);
    // A crash may come before the first purchase has saved anything, and the weapon given above
    // must survive it.
    App::SaveGame();
    expected = Holdings();
    for (int step = 0; step < 500; ++step) {
        Step();
        // Stops at the first difference, so the step reported is the one that caused it and not a
        // later consequence.
        ASSERT_EQ(Holdings(), expected) << "step " << step;
    }
    // Balanced books prove little if some kind of action did not occur, so each outcome must have
    // come up at least once in the 500 steps.
    for (const char* outcome : {"bought", "refused", "paid", "declined", "paid on the sheet", "cancelled",
                                "left while paying", "collected", "skipped"})
        EXPECT_GT(tally[outcome], 0) << outcome;
}

}  // namespace purchases_test
