/*
 * Drives the store of a launched app through purchases, timed deliveries, saving and real money,
 * and compares what callers and event listeners get to see. A goods asset with settable prices is
 * registered with the running shop, so the cases go through the same CanBuy and Buy as the game's
 * packs. Order matters as much as result: callbacks write down balances, grants and save counts at
 * the moment they run, and the tests compare those records. Time is moved by running frames or by
 * handing an explicit time to an order. The billing cases call the front end's platform callbacks
 * directly, and the last test only parses product ids and uses no fixture.
 */
#include "engine/scene/Codec.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/store/iap/Iap.h"
#include "game/store/iap/IapProcessing.h"
#include "game/tools/UDataSupport.h"
#include "support/AppTest.h"

namespace store_test {

using engine::TimeSpan;
using Result = Store::BuyResult;

/// Something to sell whose prices, wait and willingness a test sets as it likes.
struct StoreTestGoods : engine::Asset, IBuyable {
    // Nothing is reflected, because the tests fill in the fields directly on the created asset.
    static void Reflect(engine::Type<StoreTestGoods>&) {}

    // The name is the same for all goods and only the id tells them apart. The error for a
    // duplicate prints both, as Goods(TestGoods).
    std::string Name() const override { return "Goods"; }
    std::string UniqueId() const override { return id; }
    LItemData BuyItemCost() const override { return {}; }
    // With no pay entry a purchase for money ends in FailedCurrencyNotAvailable, once the checks
    // for willingness and a pending order have passed.
    const UPayItem* PayItem() const override { return nullptr; }
    std::optional<int> SoftCurrencyCost() const override { return soft; }
    std::optional<int> HardCurrencyCost() const override { return hard; }
    TimeSpan DeliveryTime() const override { return wait; }
    std::optional<int> SkipDeliveryCost() const override { return skip; }
    // Adds up instead of setting a flag, so that a double grant shows: buying 2 leaves 2 here, and
    // granting the same purchase twice would leave 4.
    void BuyApply(int quantity) override { applied += quantity; }
    // Ignores the quantity. The refusal of quantity -1 in the table below therefore comes from the
    // store and not from the goods.
    bool CanBuyApply(int) const override { return willing; }

    std::string id = "TestGoods";
    // An empty price means that the goods are not sold in that currency, while 0 means free. The
    // two lead to different results: FailedCurrencyNotAvailable and Succeeded with a balance of 0.
    std::optional<int> soft, hard, skip;
    // A wait above zero turns a coin purchase into a pending order. Diamonds deliver at once
    // whatever the wait.
    TimeSpan wait;
    bool willing = true;
    int applied = 0;
};

REGISTER_TYPE(StoreTestGoods);

// The listener is the owner under which tests subscribe to the shop's events, so
// RemoveAll(listener) drops its subscriptions in one call. It is created after Launch, and the
// test that launches a second time creates a new one too.
struct StoreCore : AppTest {
    void SetUp() override {
        Launch();
        listener = engine::SceneObject::Create("Listener");
    }

    // Fills in every field before registering, as Register checks the id. Two goods in one launch
    // need different ids: a second call with the default id would throw std::invalid_argument.
    static engine::Ref<StoreTestGoods> Goods(std::optional<int> soft, std::optional<int> hard,
                                             TimeSpan wait = TimeSpan::Zero(), std::optional<int> skip = {},
                                             std::string id = "TestGoods") {
        const auto goods = engine::CreateAsset<StoreTestGoods>();
        goods->id = std::move(id);
        goods->soft = soft;
        goods->hard = hard;
        goods->wait = wait;
        goods->skip = skip;
        Shop().Register(Store::Item(goods));
        return goods;
    }
    engine::Ref<engine::SceneObject> listener;

    /// How often the save file has been replaced so far.
    int Saves() const {
        // A save is written to a temporary file and then renamed into place, so one rename is one
        // finished save. Tests take the count beforehand and compare the difference, which keeps
        // saves made during the launch out of the result.
        return static_cast<int>(std::ranges::count_if(services.files.Operations(), [](const std::string& operation) {
            return operation.starts_with("rename") && operation.find("savegame.bin.tmp") != std::string::npos;
        }));
    }
};

// Several rows would fail more than one check, and the expected result shows which one answers
// first: willingness, then a pending order, then a price in the chosen currency, then the balance.
// The row "no coin price, broke" has neither price nor coins and must answer
// FailedCurrencyNotAvailable, not FailedNotEnoughCurrency.
TEST_F(StoreCore, TheChecksAnswerInTheirOrder) {
    const TimeSpan tenMinutes = TimeSpan::FromMinutes(10);
    const struct {
        const char* what;
        std::optional<int> soft, hard;
        TimeSpan wait;
        bool willing, pending;
        StoreCurrency currency;
        int quantity, balance;
        Result expected;
    } cases[] = {
        {"unwilling without prices",
         {},
         {},
         {},
         false,
         false,
         StoreCurrency::Soft,
         1,
         1000,
         Result::FailedCantBuyApply},
        {"unwilling, for money", {}, {}, {}, false, false, StoreCurrency::Iap, 1, 0, Result::FailedCantBuyApply},
        {"unwilling over pending", 10, 10, tenMinutes, false, true, StoreCurrency::Hard, 1, 1000,
         Result::FailedCantBuyApply},
        {"pending, coins", 10, 10, tenMinutes, true, true, StoreCurrency::Soft, 1, 1000, Result::FailedWaitingDelivery},
        {"pending, diamonds", 10, 10, tenMinutes, true, true, StoreCurrency::Hard, 1, 1000,
         Result::FailedWaitingDelivery},
        {"pending, money", 10, 10, tenMinutes, true, true, StoreCurrency::Iap, 1, 1000, Result::FailedWaitingDelivery},
        {"no diamond price",
         10,
         {},
         {},
         true,
         false,
         StoreCurrency::Hard,
         1,
         1000000,
         Result::FailedCurrencyNotAvailable},
        {"no coin price, broke",
         {},
         10,
         {},
         true,
         false,
         StoreCurrency::Soft,
         1,
         0,
         Result::FailedCurrencyNotAvailable},
        {"no pay entry", 10, 10, {}, true, false, StoreCurrency::Iap, 1, 1000, Result::FailedCurrencyNotAvailable},
        {"three for 250", 100, {}, {}, true, false, StoreCurrency::Soft, 3, 250, Result::FailedNotEnoughCurrency},
        {"three for 299 diamonds",
         {},
         100,
         {},
         true,
         false,
         StoreCurrency::Hard,
         3,
         299,
         Result::FailedNotEnoughCurrency},
        {"three for 300", 100, {}, {}, true, false, StoreCurrency::Soft, 3, 300, Result::Succeeded},
        {"three for 300 diamonds", {}, 100, {}, true, false, StoreCurrency::Hard, 3, 300, Result::Succeeded},
        {"free", 0, {}, {}, true, false, StoreCurrency::Soft, 1, 0, Result::Succeeded},
        {"coins with a wait", 10, 10, tenMinutes, true, false, StoreCurrency::Soft, 1, 1000,
         Result::SucceededDeliveryPending},
        {"diamonds with a wait", 10, 10, tenMinutes, true, false, StoreCurrency::Hard, 1, 1000, Result::Succeeded},
        {"a negative quantity", 10, 10, {}, true, false, StoreCurrency::Soft, -1, 1000, Result::FailedCantBuyApply},
    };
    // The rows share one shop, so each registers its goods under an id of its own: Goods1, Goods2
    // and so on. An order left pending by one row then cannot block the next.
    int number = 0;
    for (const auto& c : cases) {
        const auto goods = Goods(c.soft, c.hard, c.wait, 25, fmt::format("Goods{}", ++number));
        // A real coin purchase creates the order, since diamonds would deliver at once. It needs
        // coins of its own, and the row's balance is set only afterwards.
        if (c.pending) {
            User().SetSoftCurrency(1000);
            ASSERT_EQ(Buy(goods, StoreCurrency::Soft), Result::SucceededDeliveryPending) << c.what;
        }
        // Set after the preparing purchase, which needs willing goods. Otherwise the row
        // "unwilling over pending" could never get its pending order.
        goods->willing = c.willing;
        // Both currencies get the same balance, so a result cannot come from the wrong purse being
        // empty.
        User().SetSoftCurrency(c.balance);
        User().SetHardCurrency(c.balance);
        // Asked before buying, because a purchase changes the answer. With a price of 100,
        // quantity 3 and 300 coins, Buy leaves 0 coins, and CanBuy would then report
        // FailedNotEnoughCurrency.
        EXPECT_EQ(Shop().CanBuy(goods, c.currency, c.quantity), c.expected) << c.what;
        EXPECT_EQ(Buy(goods, c.currency, c.quantity), c.expected) << c.what;
    }
}

// The order is proven by what each callback can already see. The event sees the lower balance and
// the grant or the order but no new save, and the answer still sees the old save count. All of
// this happens within the Buy call, as no frame runs before the checks.
TEST_F(StoreCore, APurchasePaysThenGrantsThenAnnouncesThenAnswersAndThenSaves) {
    for (const StoreCurrency currency : {StoreCurrency::Soft, StoreCurrency::Hard}) {
        const auto goods = Goods(100, 100, TimeSpan::FromMinutes(10), 25, fmt::format("Goods{}", currency));
        // The same goods with the same ten-minute wait behave differently by currency. The coin
        // round expects 0 applied and 1 waiting, the diamond round 2 applied and none waiting.
        const bool waits = currency == StoreCurrency::Soft;
        User().SetSoftCurrency(300);
        User().SetHardCurrency(300);
        // Reads the purse being paid from. Two pieces at 100 out of 300 leave 100, which the event
        // must already see.
        const auto balance = [currency] {
            return currency == StoreCurrency::Soft ? User().SoftCurrency() : User().HardCurrency();
        };
        std::vector<std::string> seen;
        Shop().ItemBought.Add(listener, [&](Store::Item item, int quantity, StoreCurrency paidWith) {
            EXPECT_EQ(item, goods);
            EXPECT_EQ(paidWith, currency);
            seen.push_back(fmt::format("bought {} for {}, {} applied, {} waiting, {} saves", quantity, balance(),
                                       goods->applied, Shop().GetPendingOrderForItem(goods) ? 1 : 0, Saves()));
        });
        const int saves = Saves();
        Shop().Buy(goods,
                   {engine::NoOwner,
                    [&](Result result) { seen.push_back(fmt::format("answered {} with {} saves", result, Saves())); }},
                   currency, 2);
        // The handler holds references to variables of this round. Left subscribed, it would run
        // in the next round after they are gone.
        Shop().ItemBought.RemoveAll(listener);

        EXPECT_THAT(seen, testing::ElementsAre(
                              fmt::format("bought 2 for 100, {} applied, {} waiting, {} saves", waits ? 0 : 2,
                                          waits ? 1 : 0, saves),
                              fmt::format("answered {} with {} saves",
                                          waits ? Result::SucceededDeliveryPending : Result::Succeeded, saves)))
            << fmt::format("{}", currency);
        EXPECT_EQ(Saves(), saves + 1) << fmt::format("{}", currency);
    }
}

// A purchase tells the publisher three things, each on its own log line: the item, the currency
// and the total amount. The test builds the expected lines and looks for them in the log.
TEST_F(StoreCore, ThePublisherHearsWhatWasSpentOnWhat) {
    const auto clip = Weapon("Thrush")->GetPartUpgrade("Clip");
    Weapon("Thrush")->SetAmount(1);
    User().SetSoftCurrency(100000);
    User().SetHardCurrency(1000);
    const auto spent = [](int itemId, int currencyId, int amount) {
        return std::vector<std::string>{fmt::format("setConsumeItemId({})", itemId),
                                        fmt::format("setConsumeCardNum({})", currencyId),
                                        fmt::format("setConsumeDiamondNum({})", amount)};
    };
    const auto heard = [this](const std::vector<std::string>& lines) {
        return std::ranges::all_of(lines, [this](const std::string& line) { return Logged(line); });
    };
    // The expected lines are built before anything is bought, so they rest on the prices in force
    // at the time of purchase.
    const auto onPart = spent(static_cast<int>(ItemID::Clip), UConstants::COIN_ID, *clip->SoftCurrencyCost());
    // The amount is the total and not the unit price, hence the factor 2 for two packs.
    const auto onPack = spent(static_cast<int>(Pack("Spotter")->ItemId()), UConstants::DIAMOND_ID,
                              2 * *Pack("Spotter")->HardCurrencyCost());

    ASSERT_TRUE(Store::IsSuccess(Buy(Pack("Spotter"), StoreCurrency::Hard, 2)));
    EXPECT_TRUE(heard(onPack));
    // The part's item and currency must not be in the log yet, or finding them after the second
    // purchase would prove nothing. The amount is left out, since a number alone names neither
    // item nor currency.
    EXPECT_FALSE(Logged(onPart[0]) || Logged(onPart[1]));
    ASSERT_TRUE(Store::IsSuccess(Buy(clip, StoreCurrency::Soft)));
    EXPECT_TRUE(heard(onPart));
}

TEST_F(StoreCore, AFailedPurchaseTakesNothingAnnouncesNothingAndSavesNothing) {
    // Costs 100 coins and has no diamond price, and the player gets 99 coins, one too few.
    const auto goods = Goods(100, {});
    User().SetSoftCurrency(99);
    int announced = 0;
    Shop().ItemBought.Add(listener, [&](Store::Item, int, StoreCurrency) { ++announced; });
    const int saves = Saves();
    // Each currency fails for a different reason: one coin short, no diamond price, no pay entry.
    // None of the three may leave a trace.
    for (const StoreCurrency currency : {StoreCurrency::Soft, StoreCurrency::Hard, StoreCurrency::Iap})
        EXPECT_FALSE(Store::IsSuccess(Buy(goods, currency))) << fmt::format("{}", currency);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(User().SoftCurrency(), 99);
    EXPECT_EQ(goods->applied, 0);
}

TEST_F(StoreCore, ARegisteredIdCannotBeRegisteredAgain) {
    const auto goods = Goods(1, 1);
    // Created directly, because the Goods helper registers by itself and would throw outside the
    // try block. The twin is another object with the same id, which shows that the check goes by
    // id and not by identity.
    const auto twin = engine::CreateAsset<StoreTestGoods>();
    for (const Store::Item& item : {Store::Item(goods), Store::Item(twin)}) {
        try {
            Shop().Register(item);
            ADD_FAILURE() << "registered twice";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Duplicated item UniqueId: Goods(TestGoods)");
        }
    }
}

// The price of skipping falls with the time left. Of a ten-minute wait costing 25, four minutes
// remain after six, so the skip costs 25 * 4 / 10 = 10. At the end it is 0, and before the
// purchase time it stays at the full 25.
TEST_F(StoreCore, SkippingAWaitCostsLessAsItPassesAndNeedsEnoughDiamonds) {
    const auto goods = Goods(10, {}, TimeSpan::FromMinutes(10), 25);
    User().SetSoftCurrency(10);
    ASSERT_EQ(Buy(goods, StoreCurrency::Soft), Result::SucceededDeliveryPending);
    const Store::OrderPtr order = Shop().GetPendingOrderForItem(goods);
    ASSERT_TRUE(order);
    const engine::DateTime bought = order->BoughtTime();
    EXPECT_EQ(order->GetInstantDeliveryCost(bought), 25);
    EXPECT_EQ(order->GetInstantDeliveryCost(bought.AddMinutes(6)), 10);
    EXPECT_EQ(order->GetInstantDeliveryCost(bought.AddMinutes(10)), 0);
    EXPECT_EQ(order->GetInstantDeliveryCost(bought.AddMinutes(-5)), 25) << "a clock that went back";
    // One second past the wait there is nothing left to skip, so the delivery has no price and the
    // answer is the one for a currency not on offer.
    EXPECT_EQ(Shop().CanBuyInstantDelivery(goods, bought.AddMinutes(10).AddSeconds(1)),
              Result::FailedCurrencyNotAvailable);

    // One diamond less than the 10 asked after six minutes. The refusal must leave both the order
    // and the diamonds as they were.
    User().SetHardCurrency(9);
    EXPECT_EQ(Shop().BuyInstantDelivery(order, bought.AddMinutes(6)), Result::FailedNotEnoughCurrency);
    EXPECT_EQ(Shop().PendingOrders().size(), 1u);
    EXPECT_EQ(User().HardCurrency(), 9);

    std::vector<bool> reports;
    // The handler checks the grant from inside the event, so a listener may rely on the goods
    // being there when it hears of a delivery.
    Shop().OrderUpdated.Add(listener, [&](const Store::OrderPtr& updated, bool delivered) {
        EXPECT_EQ(updated, order);
        reports.push_back(delivered);
        EXPECT_EQ(goods->applied, 1) << "granted before the news";
    });
    const int saves = Saves();
    // 12 diamonds less the price of 10 leave 2.
    User().SetHardCurrency(12);
    EXPECT_EQ(Shop().BuyInstantDelivery(order, bought.AddMinutes(6)), Result::Succeeded);
    EXPECT_EQ(User().HardCurrency(), 2);
    EXPECT_EQ(goods->applied, 1);
    EXPECT_THAT(reports, testing::ElementsAre(true));
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(Shop().PendingOrders().empty());
    // The test still holds the order after the shop has dropped it. Neither paying again nor
    // delivering it directly may grant the goods a second time.
    EXPECT_EQ(Shop().BuyInstantDelivery(order, bought.AddMinutes(6)), Result::FailedCantBuyApply);
    EXPECT_FALSE(Shop().DeliverOrder(order));
    EXPECT_EQ(goods->applied, 1);
}

// Both orders report once a second with delivered set to false. The three-second order is ready
// before the run ends but stays pending and keeps reporting, because only a separate delivery
// grants the goods.
TEST_F(StoreCore, OrdersTickOncePerSecondAndOnlyOnATrustedClock) {
    const auto goods = Goods(10, {}, TimeSpan::FromSeconds(3), 5);
    const auto other = Goods(10, {}, TimeSpan::FromMinutes(1), 5, "OtherGoods");
    User().SetSoftCurrency(20);
    ASSERT_EQ(Buy(goods, StoreCurrency::Soft), Result::SucceededDeliveryPending);
    ASSERT_EQ(Buy(other, StoreCurrency::Soft), Result::SucceededDeliveryPending);
    std::map<std::string, int> reports;
    Shop().OrderUpdated.Add(listener, [&](const Store::OrderPtr& order, bool delivered) {
        EXPECT_FALSE(delivered);
        ++reports[order->Item()->UniqueId()];
    });
    // The extra twentieth of a second keeps the fifth report inside the run despite frame
    // rounding, and is far too short for a sixth.
    RunSeconds(5.05);
    EXPECT_THAT(reports, testing::ElementsAre(testing::Pair("OtherGoods", 5), testing::Pair("TestGoods", 5)))
        << "a ready order keeps reporting";
    EXPECT_TRUE(Shop().GetPendingOrderForItem(goods)->IsReady());
    EXPECT_FALSE(Shop().GetPendingOrderForItem(other)->IsReady());
    EXPECT_EQ(goods->applied, 0) << "the tick delivers nothing";
}

// The network is cut before the base set-up launches the app. Cut afterwards, the clock might
// already have been validated.
struct OfflineStore : StoreCore {
    void SetUp() override {
        services.web.reachable = false;
        StoreCore::SetUp();
    }
};

TEST_F(OfflineStore, AnOrderWaitsForATrustedClockToTurnReady) {
    const auto goods = Goods(10, {}, TimeSpan::FromSeconds(2), 5);
    User().SetSoftCurrency(10);
    ASSERT_FALSE(AppDateTime::Validated());
    // Buying works without a validated clock. What has to wait is the progress of the order.
    ASSERT_EQ(Buy(goods, StoreCurrency::Soft), Result::SucceededDeliveryPending);
    const auto order = Shop().GetPendingOrderForItem(goods);
    int reports = 0;
    Shop().OrderUpdated.Add(listener, [&](const Store::OrderPtr&, bool) { ++reports; });
    // Twice the length of the wait, so a clock that was accepted without validation would have
    // turned the order ready by now.
    RunSeconds(4);
    EXPECT_FALSE(order->IsReady());
    EXPECT_EQ(reports, 0);

    services.web.reachable = true;
    ASSERT_TRUE(RunUntil([] { return AppDateTime::Validated(); }));
    // Gives the store a full frame after validation, whichever of the two was updated first in the
    // frame before.
    RunFrames(1);
    EXPECT_TRUE(order->IsReady());
    EXPECT_GT(reports, 0);
}

// Saves a real section, adds entries that name an unknown item, and loads it into a second store.
// The valid order and log entries must come through unchanged, and the unknown ones must go
// without spoiling their neighbours.
TEST_F(StoreCore, TheSavedSectionKeepsOrdersAndTheLogAndDropsWhatIsNoLongerSold) {
    const auto goods = Goods(10, {}, TimeSpan::FromMinutes(10), 5);
    User().SetSoftCurrency(30);
    ASSERT_EQ(Buy(goods, StoreCurrency::Soft, 3), Result::SucceededDeliveryPending);
    const Store::OrderPtr order = Shop().PendingOrders().at(0);
    // Eleven minutes after a purchase with a ten-minute wait the order is ready. The app's clock
    // has hardly moved, so the loaded order's readiness has to come from the saved section.
    ASSERT_TRUE(order->Update(order->BoughtTime().AddMinutes(11)));
    const Framework::SaveDocument document;
    Framework::SaveValue saved = Shop().Save(document);
    Framework::SaveArray log;
    // Three entries, one of them unknown. Two remain after loading, because the repeated id is
    // kept as it is.
    for (const char* id : {"PackCoins1", "Nothing", "PackCoins1"}) log.Add(id);
    saved.AsObject()->Set(Store::SaveTag::IapNonConsumableLog, log);
    Framework::SaveArray orders = saved[Store::SaveTag::PendingOrders].Elements();
    // A copy of the valid order that differs only in its item, so the unknown id is the one reason
    // to drop it.
    Framework::SaveObject gone = *orders[0].AsObject();
    gone.Set(StoreOrder::SaveTag::Item, "Nothing");
    orders.Add(gone);
    saved.AsObject()->Set(Store::SaveTag::PendingOrders, orders);

    // A new store object reads the section against the same registry.
    Store& reader = *Make<Store>("Reader");
    // Saved orders name their items by id, so the reader has to know the items before Load. An id
    // it does not know is dropped.
    for (const Store::Item& item : Shop().Items()) reader.Register(item);
    reader.Load(saved, document);
    ASSERT_EQ(reader.PendingOrders().size(), 1u);
    const StoreOrder& loaded = *reader.PendingOrders().at(0);
    EXPECT_EQ(loaded.Item(), goods);
    EXPECT_EQ(loaded.BoughtTime(), order->BoughtTime());
    EXPECT_EQ(loaded.Quantity(), 3);
    EXPECT_TRUE(loaded.IsReady());
    // The loaded log marks the pack as owned, which rules out buying it for money again.
    EXPECT_EQ(reader.CanBuy(Pack("Coins1"), StoreCurrency::Iap), Result::FailedIapAlreadyOwned);
    const Framework::SaveValue again = reader.Save(document);
    EXPECT_EQ(again[Store::SaveTag::IapNonConsumableLog].Elements().Count(), 2u) << "logged twice, loaded twice";
}

struct RealMoney : StoreCore {};

// For money the save comes before the answer, unlike a coin purchase, which answers first. The
// charge also takes some frames, so the test runs until the answer arrives instead of reading it
// after the call.
TEST_F(RealMoney, APaidChargeGrantsOnceSavesAndOnlyThenAnswers) {
    const int amount = Pack("Coins1")->Items()[0].Amount();
    int coins = User().SoftCurrency();
    const auto pack = Pack("Coins1");
    std::vector<std::string> seen;
    Shop().ItemBought.Add(listener, [&](Store::Item item, int, StoreCurrency currency) {
        EXPECT_EQ(item, pack);
        seen.push_back(fmt::format("bought with {} for {} coins", currency, User().SoftCurrency() - coins));
    });
    int saves = Saves();
    std::optional<Result> answer;
    Shop().Buy(pack,
               {engine::NoOwner,
                [&](Result result) {
                    answer = result;
                    seen.push_back(fmt::format("answered {} after {} saves", result, Saves() - saves));
                }},
               StoreCurrency::Iap);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_THAT(seen, testing::ElementsAre(fmt::format("bought with Iap for {} coins", amount),
                                           fmt::format("answered Succeeded after 1 saves")));
    EXPECT_FALSE(App::PayWait()->IsActiveSelf());
    EXPECT_TRUE(Logged("USDK PayBack  True"));

    // A refused charge.
    services.settings.Set("publisher.payments", std::string("Decline"));
    // The setting is changed before the launch, so that the app starts with it. The launch
    // replaces the app, so listener, subscription and the starting numbers for coins and saves are
    // all taken anew.
    Launch();
    listener = engine::SceneObject::Create("Listener");
    coins = User().SoftCurrency();
    Shop().ItemBought.Add(listener, [&](Store::Item, int, StoreCurrency) { seen.push_back("bought"); });
    seen.clear();
    answer.reset();
    saves = Saves();
    Shop().Buy(Pack("Coins1"), {engine::NoOwner, [&](Result result) { answer = result; }}, StoreCurrency::Iap);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    // A refusal still answers and still closes the waiting screen, but there is no event, no save
    // and no change in coins.
    EXPECT_EQ(*answer, Result::FailedIap);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(User().SoftCurrency(), coins);
    EXPECT_FALSE(App::PayWait()->IsActiveSelf());
    EXPECT_TRUE(Logged("USDK PayBack  False"));
}

TEST_F(RealMoney, ARestoreCountsWhatItReappliedAndNamesItInCapitals) {
    Iap& iap = *Shop().GetComponent<Iap>();
    // Reports billing as available. Without this call a purchase request is answered Disabled.
    iap.IABBillingSupported();
    const auto goods = Goods(1, 1);
    for (const auto& [restored, message] :
         {std::pair{0, "NOTHING TO RESTORE"}, {1, "1 PRODUCT RESTORED"}, {2, "2 PRODUCTS RESTORED"}}) {
        Shop().RestoreIapPurchases();
        ASSERT_TRUE(Shop().Processing());
        // Each transaction that arrives during a restore applies its goods and adds one to the
        // count shown in the message. The three rounds bring 0, 1 and 2 of them, which makes the 3
        // applied in the end.
        for (int purchase = 0; purchase < restored; ++purchase) Shop().OnTransactionSucceeded(goods, 1);
        iap.RestorePurchasesCallbackSucceeded();
        const auto outcome = engine::SceneObject::Find("Outcome");
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->GetComponent<engine::Label>()->Text(), message);
        // The overlay has to close before the next round, which starts a restore of its own.
        ASSERT_TRUE(RunUntil([] { return !Shop().Processing(); }));
    }
    EXPECT_EQ(goods->applied, 3);
    // Outside a restore nothing is counted.
    Shop().OnTransactionSucceeded(goods, 1);
    // The transaction just before this restore must not be carried into its count, so the message
    // is again that of an empty one.
    Shop().RestoreIapPurchases();
    iap.RestorePurchasesCallbackSucceeded();
    EXPECT_EQ(engine::SceneObject::Find("Outcome")->GetComponent<engine::Label>()->Text(), "NOTHING TO RESTORE");
}

TEST_F(RealMoney, FinishingABillingRequestHoldsItsMessageThenClosesAndAnswers) {
    // The restore only serves to bring up the overlay, which is then reached from its Outcome
    // label. The test waits for it to close before using it by hand.
    Shop().RestoreIapPurchases();
    const engine::Ref<engine::SceneObject> outcome = engine::SceneObject::Find("Outcome");
    ASSERT_TRUE(outcome);
    IapProcessing& overlay = *outcome->GetComponentInParent<IapProcessing>();
    ASSERT_TRUE(RunUntil([] { return !Shop().Processing(); }));
    for (const auto& [result, succeeded] : {std::pair{Iap::BuyResult::Succeeded, true},
                                            {Iap::BuyResult::Cancelled, false},
                                            {Iap::BuyResult::Timeout, false}}) {
        // FinishBuyIap is started directly here, without the request that would come before it, so
        // the test raises the overlay and its message itself.
        overlay.ShowProcessing();
        overlay.ShowIapMessage("Done");
        ASSERT_TRUE(overlay.Object().IsActiveSelf());
        std::optional<bool> answer;
        Shop().StartRoutine(Shop().FinishBuyIap({}, result, {engine::NoOwner, [&](bool ok) { answer = ok; }}));
        // After one second the message is still up and nothing has been answered. By the time the
        // answer comes the overlay is closed, so a caller may open its own window at once.
        RunSeconds(1);
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(overlay.Object().IsActiveSelf());
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, succeeded);
        EXPECT_FALSE(overlay.Object().IsActiveSelf());
    }
}

TEST_F(RealMoney, TheBillingFrontEndFindsItsProducts) {
    Iap& iap = *Shop().GetComponent<Iap>();
    Iap::Id one, two;
    engine::ReadValue(one, engine::Json::Parse(R"({"_defaultId": "first"})"));
    // The doubled braces are escapes for fmt, so the JSON reads pack{0}, a pattern that takes the
    // quantity. With the quantities [5] it yields the plain "pack" and "pack5".
    engine::ReadValue(two, engine::Json::Parse(fmt::format(
                               R"({{"_platformIds": [{{"_platform": "{}", "_id": "pack{{0}}", "_quantities": [5]}}]}})",
                               engine::Device::Get().platform)));
    iap.Init({one, two});
    EXPECT_THAT(iap.GetProductsIds(), testing::ElementsAre("first", "pack", "pack5"));
    // Comparing addresses shows which entry was found, and that the result points into the front
    // end's own list.
    EXPECT_EQ(iap.FindId("pack5"), &iap.Ids()[1]);
    EXPECT_EQ(iap.FindId("pack5", 5), &iap.Ids()[1]);
    // The id and the quantity must agree. "pack5" stands for five, so asking for it with a
    // quantity of 1 finds nothing.
    EXPECT_EQ(iap.FindId("pack5", 1), nullptr);
    EXPECT_EQ(iap.FindId("none"), nullptr);
    // Details are matched by product id. Only "pack5" is listed, so quantity 5 has details and
    // quantity 1, whose id is "pack", has none.
    iap.SetProductList({{"pack5", "Five", "", "0.99", "$0.99", "USD"}});
    ASSERT_TRUE(iap.Ids()[1].GetProductInfo(5));
    EXPECT_EQ(iap.Ids()[1].GetProductInfo(5)->Title, "Five");
    EXPECT_FALSE(iap.Ids()[1].GetProductInfo(1));
    EXPECT_FALSE(Iap::Id().GetProductInfo(5)) << "without a front end";
    EXPECT_THAT(Iap::PurchasesFilePath(), testing::EndsWith("purchases.json"));
}

TEST_F(RealMoney, ABillingRequestAnswersOnceWhateverEndsIt) {
    Iap& iap = *Shop().GetComponent<Iap>();
    std::vector<Iap::BuyResult> answers;
    const engine::Callback<Iap::BuyResult> note(engine::NoOwner,
                                                [&](Iap::BuyResult result) { answers.push_back(result); });
    const Iap::Id id;

    iap.Buy(id, note);
    // Sent while the first request is still open, so it is answered Pending at once. The first
    // then ends as Disabled, as billing has not been reported as available.
    iap.Buy(id, note);
    RunFrames(2);
    EXPECT_THAT(answers, testing::ElementsAre(Iap::BuyResult::Pending, Iap::BuyResult::Disabled));

    answers.clear();
    iap.IABBillingSupported();
    iap.Buy(id, note);
    // Cut after the request was made, which shows that the connection is also checked while the
    // request is under way and not just when it starts.
    services.web.reachable = false;
    RunFrames(2);
    services.web.reachable = true;
    EXPECT_THAT(answers, testing::ElementsAre(Iap::BuyResult::ErrorConnectionDisabled));

    answers.clear();
    // The first two texts count as a cancellation by the player, the other two as errors.
    for (const char* error : {"-1005", "User cancelled.", "", "refused"}) {
        iap.Buy(id, note);
        // One frame lets the request get under way before the failure arrives.
        RunFrames(1);
        iap.IABPurchaseFailed(error);
    }
    // No request is open any more, so this fifth failure must not add to the four answers.
    iap.IABPurchaseFailed("spare");
    EXPECT_THAT(answers, testing::ElementsAre(Iap::BuyResult::Cancelled, Iap::BuyResult::Cancelled,
                                              Iap::BuyResult::Error, Iap::BuyResult::Error));

    answers.clear();
    iap.SetProductList({});
    iap.Buy(id, note);
    // The limit lies between 19.5 and 20.5 seconds: nothing yet after the first run, a timeout
    // after the second.
    RunSeconds(19.5);
    EXPECT_TRUE(answers.empty()) << "sent, and waiting";
    RunSeconds(1);
    EXPECT_THAT(answers, testing::ElementsAre(Iap::BuyResult::Timeout));
}

// An id read from JSON picks the entry of the running platform and falls back to the default id
// when there is none. The quantity is written into the pattern when asking for a product and read
// back out by ExtractQuantity.
TEST(IapIds, AProductIdTakesItsQuantityOnTheRunningPlatform) {
    const auto read = [](const std::string& json) {
        Iap::Id id;
        engine::ReadValue(id, engine::Json::Parse(json));
        return id;
    };
    const std::string platform = fmt::format("{}", engine::Device::Get().platform);
    // The entry of another platform comes first.
    const Iap::Id id = read(fmt::format(R"({{"_defaultId": "whole", "_platformIds": [
        {{"_platform": "{}", "_id": "theirs{{0}}", "_quantities": [5]}},
        {{"_platform": "{}", "_id": "pack{{0}}", "_quantities": [5, 10]}}]}})",
                                        platform == "IPhone" ? "Android" : "IPhone", platform));
    // The plain id comes first, followed by one id for each listed quantity in the listed order.
    EXPECT_THAT(id.GetProductsIds(), testing::ElementsAre("pack", "pack5", "pack10"));
    EXPECT_EQ(id[10], "pack10");
    // 7 is not among the listed quantities, so the plain id is returned and not an invented
    // "pack7".
    EXPECT_EQ(id[7], "pack");
    // The way back from product to quantity: the plain id counts as 1, and 0 means that the
    // product does not belong to this id.
    const std::pair<const char*, int> extracted[] = {{"pack10", 10}, {"pack5", 5}, {"pack", 1}, {"other", 0}};
    for (const auto& [product, quantity] : extracted) EXPECT_EQ(id.ExtractQuantity(product), quantity) << product;

    const Iap::Id elsewhere = read(R"({"_defaultId": "whole", "_platformIds": [
        {"_platform": "MacEditor", "_id": "mac{0}", "_quantities": [2]}]})");
    // On that one platform the entry would apply, and the expectations for the fallback would not
    // hold.
    if (platform != "MacEditor") {
        EXPECT_THAT(elsewhere.GetProductsIds(), testing::ElementsAre("whole"));
        EXPECT_EQ(elsewhere[2], "whole");
        EXPECT_EQ(elsewhere.ExtractQuantity("whole"), 1);
        EXPECT_EQ(elsewhere.ExtractQuantity("mac2"), 0);
    }
    const Iap::Id plain =
        read(fmt::format(R"({{"_platformIds": [{{"_platform": "{}", "_id": "single"}}]}})", platform));
    EXPECT_THAT(plain.GetProductsIds(), testing::ElementsAre("single"));
    // An id without a place for the quantity stays the same for any quantity, and reads back as 1.
    EXPECT_EQ(plain[3], "single");
    EXPECT_EQ(plain.ExtractQuantity("single"), 1);
    EXPECT_TRUE(plain.HasValue());
    EXPECT_FALSE(Iap::Id().HasValue());
}

}  // namespace store_test
