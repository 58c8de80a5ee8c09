/*
 * Checks the weapon offers: the one-time offer, the sale and the in-game offer held by the Offers
 * container, and the launcher's offer, which has a checker of its own. The tests set the player's
 * level, wallet, inventory or won levels, ask for an offer, and compare the weapon and its
 * discount. A discount stands both on the offer's card and on the weapon itself, so the two have
 * to agree, also after a restart. The configurations are shared and outlast a test, so a test that
 * changes one sets it back.
 */
#include "engine/core/Random.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveDocument.h"
#include "game/offers/Offers.h"
#include "game/offers/RPG7AvailabilityChecker.h"
#include "support/AppTest.h"

namespace weapon_offers_test {

using engine::TimeSpan;
using Card = OfferCard<WeaponData>;

struct WeaponOffers : AppTest {
    void SetUp() override { Launch(); }

    static Offers& Container() { return *App::GetOffers(); }
    static OneTimeOffer& OneTime() { return Container().GetOneTimeOffer(); }
    static WeaponSale& Sale() { return Container().GetWeaponSale(); }
    static void OwnNothingBut(const std::string& id) {
        for (const auto& weapon : User().Inventory().OfType<WeaponData>()) weapon->SetAmount(weapon->Name() == id);
    }
};

TEST_F(WeaponOffers, TheFirstFixedOfferAimsJustAboveTheWallet) {
    // Without diamonds even 90 % off stays out of reach, so the first fixed weapon gets its configured 70 %.
    User().SetXPLevel(4);
    User().SetSoftCurrency(999);
    User().SetHardCurrency(0);
    const engine::Ref<WeaponData> offered = Container().WeaponOneTimeOffer();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->UniqueId(), "412ab9ec");
    EXPECT_FLOAT_EQ(offered->Discount(), 0.7f);
    // The id of an offer made goes to the front of the history.
    EXPECT_EQ(OneTime().LastOfferedItemIDs().front(), "412ab9ec");
}

TEST_F(WeaponOffers, NoOfferBelowTheStartingLevelAndTheCardStays) {
    // One level below the 4 that brings an offer in the test above. The refusal must leave no
    // trace: no current offer and nothing in the history.
    User().SetXPLevel(3);
    EXPECT_FALSE(Container().WeaponOneTimeOffer());
    EXPECT_FALSE(OneTime().CurrentOffer());
    EXPECT_TRUE(OneTime().LastOfferedItemIDs().empty());
}

TEST_F(WeaponOffers, FixedOfferDiscountsKeepTheConfiguredLastDigit) {
    // The result takes its last digit from the second number and does not exceed the first. So 82
    // against 80 steps down to 72, and 79.98 is not rounded up, which leaves 70 instead of 80.
    EXPECT_EQ(FixedWeaponOffers::MultipleOfTen(80, 70), 80);
    EXPECT_EQ(FixedWeaponOffers::MultipleOfTen(80, 82), 72);
    EXPECT_EQ(FixedWeaponOffers::MultipleOfTen(79.98f, 70), 70);
    // With 999 in hand and a price of 5000, 80.02 % off would just fit. The result is the whole
    // 80, which leaves a price of 1000, one more than the wallet holds.
    EXPECT_FLOAT_EQ(FixedWeaponOffers::LargestDiscountPossible(999, 5000), 80);
}

TEST_F(WeaponOffers, TheBestCardIsClosestToTheTargetDelta) {
    const engine::Ref<WeaponData> weapon = Weapon("Marten");
    std::vector<Card> cards;
    for (const float delta : {1.5f, 1.0f, 0.5f, 0.0f}) {
        cards.emplace_back(weapon, 0).SoftDelta = delta;
    }
    // The distances to 0.8 are 0.7, 0.2, 0.3 and 0.8, so 1.0 wins although it lies above the
    // target: nearness counts, not staying below.
    EXPECT_EQ(OneTimeOffer::GetBestDeltaCard(cards, 0.8f)->SoftDelta, 1.0f);
    // Cards whose deltas were left as constructed give no reason to prefer one, and the first is
    // taken.
    std::vector<Card> plain{Card(weapon, 10), Card(weapon, 20)};
    EXPECT_EQ(OneTimeOffer::GetBestDeltaCard(plain, 0.8f)->DiscountInt, 10);
}

TEST_F(WeaponOffers, ADamagedTargetIndexStillNamesATarget) {
    Framework::SaveObject saved;
    // The saved number is an index into DeltaRequirements. One outside the list, as -7 is, must
    // lead to entry 2 and not to a read out of bounds.
    saved.Set("CurrentDeltaRequirement", -7);
    OneTime().Load(saved, App::CreateGameSaveDocument());
    EXPECT_NO_THROW(OneTime().DeltaReq());
    EXPECT_FLOAT_EQ(OneTime().DeltaReq(), OneTimeOffer::Config().DeltaRequirements.at(2));
}

TEST_F(WeaponOffers, TheNewRegionOfferSkipsOwnedWeapons) {
    const auto& first = OneTimeOffer::Config().NewRegionOffers.at(0);
    // The region's list is gone through in order, so owning its first weapon moves the offer on to
    // the second.
    FindOfferWeapon(first[0])->SetAmount(1);
    User().SetSoftCurrency(100);
    User().SetHardCurrency(10);
    const engine::Ref<WeaponData> offered = OneTime().WeaponNewRegionOffer();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->UniqueId(), first[1]);
}

TEST_F(WeaponOffers, AFreshGameHasASaleOnUnaffordableWeaponsThatSurvivesARestart) {
    ASSERT_TRUE(Sale().HasSale());
    // A copy, because these cards are compared again after the restart below.
    const auto cards = *Sale().Sales();
    EXPECT_LE(cards.size(), 5u);
    std::map<WeaponCategory, int> perCategory;
    for (const Card& card : cards) {
        EXPECT_GE(card.DiscountInt, 10);
        EXPECT_LE(card.DiscountInt, 30);
        EXPECT_FALSE(card.Product->Owned());
        // The sale writes each card's discount onto its weapon, which is where the price is taken
        // from outside the sale.
        EXPECT_FLOAT_EQ(card.Product->Discount(), card.Discount());
        ++perCategory[card.Product->WeaponCategory()];
    }
    // Looking up a category without a card yields 0, which passes. The four limits add up to six
    // while a sale has at most five cards, so they cannot all be reached at once.
    EXPECT_LE(perCategory[WeaponCategory::SniperRifle], 2);
    EXPECT_LE(perCategory[WeaponCategory::AssaultRifle], 2);
    EXPECT_LE(perCategory[WeaponCategory::Shotgun], 1);
    EXPECT_LE(perCategory[WeaponCategory::Pistol], 1);

    const std::string first = cards.front().Product->UniqueId();
    Launch(TimeSpan::FromMinutes(30));
    ASSERT_TRUE(Sale().HasSale());
    EXPECT_EQ(Sale().Sales()->front().Product->UniqueId(), first);
    // The discount must be put back onto the weapon after loading, not only onto the card.
    EXPECT_FLOAT_EQ(Sale().Sales()->front().Product->Discount(), cards.front().Discount());
}

TEST_F(WeaponOffers, ASaleIsReplacedAfterSixHoursAndBuyingItsWeaponDropsTheCard) {
    ASSERT_TRUE(Sale().HasSale());
    const engine::Ref<WeaponData> sold = Sale().Sales()->front().Product;
    const std::size_t before = Sale().Sales()->size();
    // Owning the weapon is enough to count as bought: its card goes without a call to the sale.
    sold->SetAmount(1);
    ASSERT_TRUE(Sale().HasSale());
    // Buying the last weapon on sale starts a new sale at once.
    if (before > 1) {
        EXPECT_EQ(Sale().Sales()->size(), before - 1);
    }
    for (const Card& card : *Sale().Sales()) EXPECT_NE(card.Product, sold);

    // A fixed seed makes the draw of the new sale repeatable; seven hours are past the six that a
    // sale lasts.
    engine::Random::Seed(7);
    Launch(TimeSpan::FromHours(7));
    ASSERT_TRUE(Sale().HasSale());
    for (const Card& card : *Sale().Sales()) EXPECT_FALSE(card.Product->Owned());
}

TEST_F(WeaponOffers, ASaleCountOfZeroOrBelowSwitchesTheSaleOff) {
    // Kept so that the configured count can be put back, since the configuration is shared.
    const int configured = WeaponSale::Config().MaxSales;
    for (const int count : {0, -1}) {
        WeaponSale::Config().MaxSales = count;
        Sale().GenerateNewSales();
        // Switched off means a list that is there and empty, not a missing one.
        ASSERT_TRUE(Sale().Sales().has_value()) << count;
        EXPECT_TRUE(Sale().Sales()->empty()) << count;
    }
    WeaponSale::Config().MaxSales = configured;
    Sale().GenerateNewSales();
    EXPECT_FALSE(Sale().Sales()->empty());
}

// Keys closer than a thousandth keep a strict order too, so that the sort is given a strict weak order.
TEST_F(WeaponOffers, CardsSortByTheirSmallerDeltaLargestFirstCloseKeysToo) {
    const engine::Ref<WeaponData> weapon = Weapon("Marten");
    // The discounts 10, 15 and 20 only tell the cards apart after sorting. The smaller delta of c
    // is 2.0, as its other one is infinite, so it comes first. Then a at 1.0004 goes before b at
    // 1.0001. The list starts with b ahead of a, so a stable sort that took the two for equal
    // would leave them the wrong way round.
    Card a(weapon, 10), b(weapon, 15), c(weapon, 20);
    a.SoftDelta = 1.0004f;
    b.SoftDelta = 1.0001f;
    c.SoftDelta = 2.0f;
    c.HardDelta = std::numeric_limits<float>::infinity();
    std::vector<Card> cards{b, a, c};
    std::stable_sort(cards.begin(), cards.end(), &WeaponSale::CompareByDelta);
    EXPECT_EQ(cards[0].DiscountInt, 20);
    EXPECT_EQ(cards[1].DiscountInt, 10);
    EXPECT_EQ(cards[2].DiscountInt, 15);
}

TEST_F(WeaponOffers, AnOverrideSaleWithNothingToDiscountSwitchesItselfOff) {
    WeaponSale::Config().OverrideSalesEnabled = true;
    // A tier without weapons to discount. The switch is acted on as frames run, hence the two
    // frames before it is read, and two more for an ordinary sale to be there again.
    WeaponSale::Config().OverrideTier = 99;
    RunFrames(2);
    EXPECT_FALSE(WeaponSale::Config().OverrideSalesEnabled);
    RunFrames(2);
    EXPECT_TRUE(Sale().HasSale());
    WeaponSale::Config().OverrideTier = 4;
}

TEST_F(WeaponOffers, TheContainerSavesItsMembersAndToleratesABadSection) {
    Framework::SaveValue saved = Container().Save(App::CreateGameSaveDocument());
    ASSERT_TRUE(saved.IsObject());
    EXPECT_TRUE(saved.Has("OneTimeOffer"));
    EXPECT_TRUE(saved.Has("WeaponInGameOffer"));
    EXPECT_TRUE(saved.Has("WeaponSale"));
    // A section that is text where an object belongs must be put up with, not end in an exception.
    EXPECT_NO_THROW(Container().Load(Framework::SaveValue("junk"), App::CreateGameSaveDocument()));
}

TEST_F(WeaponOffers, TheInGameOfferFallsDueAfterTenCountedLoadsOnceTheFifthLevelIsWon) {
    WeaponInGameOffer& offer = Container().GetWeaponInGameOffer();
    App::LevelLoaded("Any", 0);
    // A load before the fifth level is won is not counted, and the count stays at -1.
    EXPECT_EQ(offer.PlayCount(), -1);
    for (int level = 0; level <= 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    // Nine counted loads are one too few; the tenth makes the offer due.
    for (int load = 0; load < 9; ++load) App::LevelLoaded("Any", 0);
    EXPECT_FALSE(offer.CanShowOffer());
    App::LevelLoaded("Any", 0);
    EXPECT_TRUE(offer.CanShowOffer());
    EXPECT_EQ(offer.PlayCount(), 0);
}

TEST_F(WeaponOffers, TheLauncherIsSoldOnceItsLevelIsWon) {
    const engine::Ref<RPG7AvailabilityChecker> checker = App::GetRPG7AvailabilityChecker();
    ASSERT_TRUE(checker->Weapon());
    EXPECT_FALSE(checker->Weapon()->ForceAvailable());
    // Index 14 is the fifteenth level. The fourteen before it are won first, and it is the
    // selected level when its own win comes.
    const auto level = User().Regions()[0]->NormalLevels()[14];
    for (int number = 0; number < 14; ++number) User().Regions()[0]->NormalLevels()[number]->Win();
    User().Regions().Selected()->SetSelectedLevel(level);
    level->Win();
    EXPECT_TRUE(checker->ShouldShowOffer());
    EXPECT_FLOAT_EQ(checker->Weapon()->Discount(), 0.3f);
    // Showing the popup uses the offer up and at the same time makes the weapon available from
    // then on.
    checker->OnPopupShow();
    EXPECT_FALSE(checker->ShouldShowOffer());
    EXPECT_TRUE(checker->Weapon()->ForceAvailable());
}

}  // namespace weapon_offers_test
