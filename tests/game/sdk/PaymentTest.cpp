/*
 * Buys items from pay table rows through USDKUtils::UPay and QVNSDK and checks what the player
 * gets, what is answered and what reaches the scripted Java side. A test writes rows with Item(),
 * loads them with Start(), calls Buy() and then lets Pay() or Decline() play the store's reply;
 * the answers are collected in the order they come. A row splits at underscores into reason,
 * count, price in item 2, diamonds, materials, two further fields, charge id and reward. Start()
 * has to come first, since it creates the player and the SDK objects that the rest relies on.
 */
#include "game/sdk/SdkTest.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/pay/UPaymentSDK.h"
#include "game/sdk/stores/GP_OppoChargeConfig.h"
#include "game/sdk/stores/QzvPayConfig.h"

using testing::ElementsAre;

class PaymentTest : public SdkTest {
protected:
    /// The code and the two numbers.
    using Answered = std::array<int, 3>;

    // With chargeWhenShort false a shortage of coins is answered at once; with true the missing
    // coins are charged for first, and the answer waits for that charge.
    void Buy(int itemId, bool chargeWhenShort = true, bool confirm = false) {
        const auto record = [this](const UPayResult& result, int first, int second) {
            answers.push_back({static_cast<int>(result.code), first, second});
            message = result.message;
        };
        USDKUtils::UPay::Buy(nullptr, itemId, 1, 3, confirm, {engine::NoOwner, record}, chargeWhenShort);
    }
    // The receiver's name is argument 2 of the Java call, so a purchase must have got that far
    // before. The reply is delivered three times, so a test that counts answers or items also
    // shows that repeats are ignored.
    void Pay() { Answer("Buy", 2, "OnSuccess", "code"); }
    void Decline() { Answer("Buy", 2, "OnFail", "not json"); }
    // The rows go into the JSON unescaped, so they must hold no quotes or backslashes. A bar
    // separates several rows for one item.
    static std::string Item(int id, const std::string& rows) {
        return fmt::format(R"({{"itemId": "{}", "content": "{}"}})", id, rows);
    }

    std::vector<Answered> answers;
    std::string message;
};

TEST_F(PaymentTest, APaidChargeCountsOnceAndKeepsOthersWaiting) {
    Start(Item(201, "1_1_0_0__0_0_7_1$50$3$$"));
    Buy(201);
    EXPECT_EQ(services.java.CallsTo("Buy").at(0).Text(0),
              R"({"cId":"7","month":0,"type":"gp","code":"seven","price":"4.99","name":""})");
    // The first charge still waits for its reply, so this second purchase is answered at once with
    // code 2 and leaves the first one running.
    Buy(201);
    EXPECT_THAT(answers, ElementsAre(Answered{2, -1, -1}));

    // Three successes, three failures and a direct handleResult() reach a charge that the first of
    // them settles: one more answer, 3 of item 50, and 4.99 in both totals rather than a multiple
    // of it.
    Pay();
    Decline();
    UJavaInterface::self->handleResult("1");
    EXPECT_THAT(answers, ElementsAre(Answered{2, -1, -1}, Answered{1, 7, 4}));
    EXPECT_EQ(player->items[50], 3);
    EXPECT_EQ(USDKUtils::UPay::GetPaySuccessTimes(7), 1);
    EXPECT_FLOAT_EQ(USDKUtils::UPay::TotalPay(), 4.99f);
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 4.99f);
    EXPECT_EQ(services.java.CallsTo("setChargeHeroId").at(0).Text(0), "1_201");

    services.clock.Advance(engine::TimeSpan::FromDays(1));
    EXPECT_EQ(USDKUtils::UPay::TodayPay() + QVNSDK::TodayPay(), 0);
}

TEST_F(PaymentTest, ADeclineChangesNothingEvenIfSuccessFollows) {
    Start(Item(201, "1_1_0_0__0_0_7_1$50$3$$"));
    Buy(201);
    Decline();
    // The failure has already closed the charge, so this late success grants nothing and code 4
    // stays the single answer.
    Pay();
    EXPECT_THAT(answers, ElementsAre(Answered{4, 7, 4}));
    EXPECT_EQ(player->items[50] + USDKUtils::UPay::TotalPay() + QVNSDK::TotalPay(), 0);
    EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
}

TEST_F(PaymentTest, WhatCannotBeChargedIsRefusedAtOnceAndNeverFree) {
    Start(Item(11, "1_1_0_0__0_0_9_") + "," + Item(12, "1_1_0_0__0_0_55_1$50$1$$") + "," + Item(13, "1_1_x") + "," +
          Item(14, "1_1_0_0__0_0_7_"));
    // Item 11 uses charge 9, which the table knows but the store does not sell, and gets code 4
    // with the charge id. Charge 55 is in neither, row 13 stops after three fields and 99 has no
    // row; these get code 3.
    for (const int item : {11, 12, 13, 99}) Buy(item);
    // Charge 7 is sold in the store, yet on this platform it is refused with code 4 rather than
    // handing out the item unpaid.
    services.device.platform = engine::RuntimePlatform::IPhone;
    Buy(14);
    EXPECT_THAT(answers, ElementsAre(Answered{4, 9, 4}, Answered{3, -1, -1}, Answered{3, -1, -1}, Answered{3, -1, -1},
                                     Answered{4, 7, 4}));
    USDKUtils::UPay::DoCharge(55, true, 1, 1, Outcome());
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(player->items[50], 0);
    EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
    // Lookup still finds the short row; it is the purchase that refuses it.
    EXPECT_NE(USDKUtils::UPay::GetPayConfigItem(13, 1, UDealPayReason::购买), nullptr);
}

TEST_F(PaymentTest, ARowWhoseRewardCannotBeReadTakesNothing) {
    // The rewards break in different places: an id of x, a type of one, a count of 3.5, and an
    // empty count followed by a reward without an id. In item 22 the first reward is readable, but
    // the bad second one still refuses the whole row.
    Start(Item(20, "1_1_100_0__0_0_0_1$x$3$$") + "," + Item(21, "1_1_0_0_30*2_0_0_0_one$50$1$$") + "," +
          Item(22, "1_1_0_0__0_0_7_1$50$3$$*1$50$3.5$$") + "," + Item(23, "1_1_0_0__0_0_0_1$50$$$*2$$y$$"));
    // Enough for the prices of items 20 and 21, so their refusal cannot come from a shortage.
    player->items = {{2, 150}, {30, 2}};
    for (const int item : {20, 21, 22, 23}) Buy(item);
    // This callback leaves message alone, so the text checked below is still the one for item 23.
    USDKUtils::UPay::Buy(22, 1,
                         {engine::NoOwner,
                          [this](const UPayResult& result, int first, int second) {
                              answers.push_back({static_cast<int>(result.code), first, second});
                          }},
                         std::nullopt, false);
    EXPECT_THAT(answers, testing::Each(Answered{3, -1, -1}));
    EXPECT_EQ(answers.size(), 5u);
    EXPECT_THAT(message, testing::HasSubstr("1$50$$$*2$$y$$"));
    // The whole map is compared, so even a new entry of zero for item 50 would fail.
    EXPECT_EQ(player->items, (std::map<int, int>{{2, 150}, {30, 2}}));
    EXPECT_TRUE(services.java.CallsTo("Buy").empty());
    EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
    EXPECT_TRUE(Logged("its reward cannot be read"));
}

TEST_F(PaymentTest, TriesMaterialsThenCurrencyThenMoney) {
    Start(Item(20, "1_1_100_0_30*2#31*1_0_0_7_") + "," + Item(21, "1_1_0_0_30*2_0_0_0_") + "," +
          Item(22, "1_1_0_0__0_0_0_1$2$5$$"));
    player->items = {{2, 150}, {30, 2}, {31, 1}};
    // The first 20 uses up the materials and the second takes 100 coins. Item 21 fails because its
    // materials are gone and it has no other price, while 22 is free and grants 5 coins. The last
    // 20 finds 55 coins, too few, and goes to charge 7. Hence 150 - 100 + 5 = 55.
    for (const int item : {20, 20, 21, 22, 20}) Buy(item);
    EXPECT_THAT(answers, ElementsAre(Answered{1, 0, 3}, Answered{1, 100, 1}, Answered{4, 0, 3}, Answered{1, 0, 0}));
    Pay();
    EXPECT_EQ(answers.back(), (Answered{1, 7, 4}));
    EXPECT_EQ(player->items[2], 55);
}

TEST_F(PaymentTest, MissingCoinsAreBoughtWithTheSmallestPackThatCovers) {
    Start(Item(20, "1_1_100_0__0_0_0_") + "," +
          Item(2, "1_500_0_0__0_0_7_1$2$500$$|1_50_0_0__0_0_9_|1_80_0_0__0_0_8_1$2$80$$"));
    // With 30 owned, 70 are missing. The pack of 50 is too small, and 80 is the smaller of the two
    // that cover it, so charge 8 is used although 500 is listed first. Once paid, 30 + 80 - 100
    // leaves 10.
    player->items[2] = 30;
    Buy(20, false);
    EXPECT_EQ(message, "当前item2数量=30,购买item20需要100个item2");
    Buy(20);
    // A declined pack answers code 5 with its charge id, not the code 4 of a declined direct
    // purchase. The coins stay at 30, so the next Buy() picks the same pack.
    Decline();
    Buy(20);
    Pay();
    EXPECT_THAT(answers, ElementsAre(Answered{5, 100, 0}, Answered{5, 8, 4}, Answered{1, 100, 1}));
    EXPECT_EQ(player->items[2], 10);
    // No pack reaches 9000, and the one of 500 is returned instead; item 20 with a count of 2 has
    // no such fallback.
    EXPECT_EQ(USDKUtils::UPay::GetPayConfigItem(2, 9000, UDealPayReason::购买)->count, 500);
    EXPECT_EQ(USDKUtils::UPay::GetPayConfigItem(20, 2, UDealPayReason::购买), nullptr);
}

TEST_F(PaymentTest, CertainAppsConfirmAPurchaseOfCurrency) {
    Start(Item(1, "1_60_0_0__0_0_8_"), 307);
    Buy(1, true, true);
    // Refusing the dialog answers with -1 in place of a charge id, and Java is not asked to buy.
    player->pendingConfirmation(false);
    EXPECT_THAT(answers, ElementsAre(Answered{4, -1, 4}));
    EXPECT_TRUE(services.java.CallsTo("Buy").empty());
    Buy(1, true, true);
    player->pendingConfirmation(true);
    Pay();
    EXPECT_EQ(answers.back(), (Answered{1, 8, 4}));
}

TEST_F(PaymentTest, ADiscountGrantsItsOwnRewardWhateverIsAskedMeanwhile) {
    Start();
    // The last two parts of an entry are item id and count, so this gives 5 of item 2 and 6 of
    // item 1. The next request arrives while charge 8 is waiting and must not replace its reward,
    // or item 2 would get 9000.
    Send("SDKLinkUI", "discount", R"({"chargeId": 8, "data": "1_2_5,1_1_6"})");
    Send("SDKLinkUI", "discount", R"({"chargeId": 7, "data": "1_2_9000"})");
    Pay();
    EXPECT_EQ(player->items, (std::map<int, int>{{1, 6}, {2, 5}}));

    UZentiq::Instance()->CallDiscount(R"({"chargeId": 8, "data": "1_2_1"})", Outcome());
    UZentiq::Instance()->CallDiscount(R"({"chargeId": 7, "data": "1_2_9000"})", Outcome());
    Send("SDKLinkUI", "discount", R"({"chargeId": 7, "data": "1_2_9000"})");
    Pay();
    EXPECT_EQ(player->items[2], 6);
    EXPECT_THAT(outcomes, ElementsAre(false, true)) << "the caller of the running discount hears that it was paid";
}

TEST_F(PaymentTest, ReadsProductDetailsAndUpgradesByTheDifference) {
    Start();
    std::vector<std::tuple<std::optional<SkuDetailsMap>>> details;
    // Charge 55 is not sold here, so a single charge is asked for. The repeated replies lead to
    // one callback, and entry b, which is no object, does not spoil the rest.
    QVNSDK::GetChargesDetail({7, 55}, Into<const std::optional<SkuDetailsMap>&>(details));
    EXPECT_EQ(engine::Json::Parse(services.java.CallsTo("GetChargesDetail").at(0).Text(0)).Size(), 1u);
    Answer("GetChargesDetail", 1, "OnSuccess",
           R"({"a": {"cIndex": 7, "price_amount_micros": 5000000, "price_currency_code": "USD"}, "b": 3})");
    ASSERT_EQ(details.size(), 1u);
    // 5000000 micros are 5 units of the currency. Charge 8 has had no reply, so its price comes
    // from the configured store list.
    EXPECT_EQ(std::get<0>(details[0])->at(7).getDisplayPrice(), "USD 5");
    EXPECT_EQ(QVNSDK::getChargeDetailImmediate(8)->getDisplayPrice(), "USD 0.99");

    // The total grows by 4.99 - 0.99 = 4, from the configured prices; the replied price of 5 would
    // give 4.01.
    QVNSDK::upgardeChargeTo(7, 8, 1, 1, Outcome());
    Answer("upgradeMonthCharge", 2, "OnSuccess", "");
    EXPECT_FLOAT_EQ(QVNSDK::TotalPay(), 4);
}

TEST_F(PaymentTest, OtherStoresUseTheirOwnLists) {
    Start();
    Spawn(R"({"name": "Stores", "components": [
        {"$type": "GP_MIChargeConfig", "mGoup": {"items": [{"chargeIndex": 8, "chargeName": "mi8"}]}},
        {"$type": "GP_OppoChargeConfig", "mGoupIN": {"items": [{"chargeIndex": 7, "chargeName": "in7"}]},
         "mGoupTW": {"items": [{"chargeIndex": 7, "chargeName": "tw7", "chargeAmount": 150}]}}]})");
    const auto product = [](EnumChargeType store, int charge) {
        QzvPayConfig::Instance()->mChargeType = store;
        return QzvPayConfig::GetPayItem(charge).value_or(GP_ChargeItem{.chargeName = "none"}).chargeName;
    };
    EXPECT_EQ(product(EnumChargeType::MI, 8), "mi8");
    EXPECT_EQ(product(EnumChargeType::HUAWEI, 7), "none");
    services.java.Return("getCountryCode", "IN");
    EXPECT_EQ(product(EnumChargeType::OPPO, 7), "in7");
    // The country code is compared with its case, so "in" does not select the India list.
    services.java.Return("getCountryCode", "in");
    EXPECT_EQ(product(EnumChargeType::OPPO, 7), "tw7");
    EXPECT_TRUE(QVNSDK::canDoCharge());

    // 150 is not a multiple of 100, and the India list lacks charge 8, which the store sells; both
    // end up in the log.
    GP_OppoChargeConfig::Instance()->validCharges();
    GP_OppoChargeConfig::Instance()->validToGP();
    EXPECT_TRUE(Logged("台湾 第 1 个计费配置的计费价格不正确, 必须是100的正数倍"));
    EXPECT_TRUE(Logged("印度 缺少计费点ID： 8"));
}

TEST_F(PaymentTest, InTheEditorAChargeIsPaidAtOnceWithoutJava) {
    // Set before Start(), because the check for an empty call list covers start-up too.
    services.device.isEditor = true;
    Start(Item(201, "1_1_0_0__0_0_7_"));
    Buy(201);
    EXPECT_THAT(answers, ElementsAre(Answered{1, 7, 4}));
    EXPECT_TRUE(services.java.calls.empty());
    EXPECT_EQ(services.web.queries.at(0).url, "/brumwald/getPacksList/");

    RunFrames(2);
    engine::Log::Error("collected");
    EXPECT_THAT(services.files.ReadAll(services.userFolder + "/IMG/1/log.txt"), testing::HasSubstr("collected---"));
}

TEST_F(PaymentTest, ARowDescribesItsPriceForAConfirmation) {
    // Prices of zero are left out, the others are strung together, and a row with none reads 免费.
    // The second case therefore names 20 diamonds, 2 of item 30 and charge 7, whose 4.99 comes
    // from the charge table.
    const std::pair<std::string, std::string> cases[] = {
        {"1_5_100_0__0_0_0_", "购买 5个需要100金币"},
        {"0_3_0_20_30*2_0_0_7_", "升级 3级需要20钻石材料：item30 * 2；￥4.99(计费点7)"},
        {"1_1_0_0__0_0_0_", "购买 1个免费"},
        {"0_2_0_0__0_0_0_", "升级 2级免费"},
        {"2_40_10_0__0_0_0_", "10金币需要10金币一键满级10金币需要10金币"},
        {"2_40_0_0__0_0_0_", "免费一键满级免费"},
    };
    std::string items;
    for (std::size_t i = 0; i < std::size(cases); ++i) items += (i ? "," : "") + Item(20 + i, cases[i].first);
    Start(items);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The row's first digit is the reason's number, so it also selects the reason to look up.
        const auto reason = static_cast<UDealPayReason>(cases[i].first[0] - '0');
        const UPayItem* row = USDKUtils::UPay::GetPayConfigItem(20 + i, 1, reason);
        ASSERT_NE(row, nullptr) << cases[i].first;
        EXPECT_EQ(row->ToString(), cases[i].second);
    }
}
