/*
 * Checks which custom promotions count as running and how one of them reaches a weapon's discount
 * and the hub's offer slots. SetUp writes two promotions into the shared sale configuration once
 * the game has started, and TearDown empties that list so that later tests do not see them.
 */
#include "game/offers/Offers.h"
#include "game/offers/SpecialOfferViews.h"
#include "support/MenusTest.h"

namespace promotions_test {

struct Promotions : MenusTest {
    void SetUp() override {
        StartGame();
        // One that ends in a day, and one on a weapon that the test gives the player.
        WeaponSale::Promotion week{
            .PromotionId = "week", .PromotionTitle = "Marksman week", .ExpiresAt = "03/04/2027 12:00:00", .Items = {}};
        week.Items.emplace_back().WeaponId = IdOf("Marten");
        // Discounts are written here as whole percentages; the 40 turns up on the weapon as the
        // fraction 0.4.
        week.Items.back().Discount = 40;
        WeaponSale::Promotion owned{.PromotionId = "owned", .PromotionTitle = "Owned", .Items = {}};
        owned.Items.emplace_back().WeaponId = IdOf("Drover");
        owned.Items.back().Discount = 30;
        WeaponSale::Config().CustomPromotion = {week, owned};
    }
    static std::string IdOf(const std::string& name) {
        // Promotion items refer to weapons by unique id, so the asset is loaded by name to get it.
        return engine::Resources::Load<WeaponData>("Items/Weapons/" + name)->UniqueId();
    }
    void TearDown() override { WeaponSale::Config().CustomPromotion.clear(); }
};

TEST_F(Promotions, OnlyRunningPromotionsWithAWeaponToBuyAreShownAndApplied) {
    WeaponSale& sale = App::GetOffers()->GetWeaponSale();
    ASSERT_EQ(sale.GetPromotions().size(), 2u);
    // Owning the only weapon of the second promotion leaves it with nothing to sell. It drops out
    // of the valid ones, though GetPromotions listed both before.
    FindOfferWeapon(IdOf("Drover"))->SetAmount(1);
    const auto valid = sale.ValidPromotions();
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid[0]->PromotionId, "week");
    EXPECT_EQ(valid[0]->MaxDiscount(), 40);

    // Entering the arsenal is the step after which the weapon itself carries the discount.
    sale.ArsenalEntered();
    EXPECT_FLOAT_EQ(FindOfferWeapon(IdOf("Marten"))->Discount(), 0.4f);

    for (int level = 0; level < 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    const auto rifle = engine::Resources::Load<WeaponData>("Items/Weapons/Thrush");
    rifle->SetAmount(1);
    User().SetSelectedWeapon(rifle);
    GoTo("Hub");
    // Slots are filled from the first one, so a single valid promotion leaves the second hidden.
    EXPECT_TRUE(IsShown("Windows/Hub/SpecialOffers/SpecialOffer0"));
    EXPECT_FALSE(IsShown("Windows/Hub/SpecialOffers/SpecialOffer1"));
    EXPECT_EQ(TextAt("Windows/Hub/SpecialOffers/SpecialOffer0/Title"), "Marksman week");

    WeaponSale::Promotion over{.PromotionId = "over", .ExpiresAt = "01/01/2020 00:00:00", .Items = {}};
    EXPECT_TRUE(over.IsExpired());
    // The time left goes below zero after the end instead of stopping there, so a caller must not
    // count on a floor of zero.
    EXPECT_LT(over.TimeLeft().TotalSeconds(), 0);
}

}  // namespace promotions_test
