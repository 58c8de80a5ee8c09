/*
 * Checks the pacing of weapon offers, push dialogs and gifts. Two kinds of record behave
 * differently: the places where something was offered stay for good, while the daily counts clear
 * at a launch on another UTC day. The tests record through the Set calls or write the preferences
 * directly, launch again at a chosen time and read the result back. The gift box is checked apart
 * from this, on the text it parses.
 */
#include "game/app/prefs/UPlayerUtils.h"
#include "game/offers/pacing/PushControl.h"
#include "support/AppTest.h"

namespace push_control_test {

using engine::TimeSpan;
using Type = LevelData::Type;

struct Pushes : AppTest {
    void SetUp() override { Launch(); }

    static PushControl& Push() { return *PushControl::Instance(); }
};

TEST_F(Pushes, EachPlaceOffersAWeaponOnceAndTheListsSurviveARestart) {
    // Nothing has been recorded yet, but the first place already counts as used. The saved offer
    // list below shows why: it starts with the entry 0_0_0.
    EXPECT_TRUE(Push().CheckHasPushWeaponOffer(0, 0, Type::Normal));
    EXPECT_TRUE(Push().CheckHasPushWeaponOfferByWin(0, 0, Type::Normal));
    EXPECT_TRUE(Push().CheckHasWeaponPushDialog(0, 0, Type::Normal));
    Push().SetPushWeaponOffer(1, 4, Type::Special);
    Push().SetPushWeaponOffer(2, 7, Type::Normal);
    // Entries are joined by commas, and each holds its three parts joined by underscores. The
    // level type is stored as its number, so renumbering the enum would change the meaning of
    // existing saves.
    EXPECT_EQ(UPlayerUtils::GetString("WeaponOfferLevels"),
              fmt::format("0_0_0,1_4_{},2_7_{}", static_cast<int>(Type::Special), static_cast<int>(Type::Normal)));
    Launch();
    EXPECT_TRUE(Push().CheckHasPushWeaponOffer(1, 4, Type::Special));
    EXPECT_TRUE(Push().CheckHasPushWeaponOffer(2, 7, Type::Normal));
    // All three parts must match, so the same place with another type is not found. The list for
    // wins is separate and knows nothing of this one.
    EXPECT_FALSE(Push().CheckHasPushWeaponOffer(1, 4, Type::Normal));
    EXPECT_FALSE(Push().CheckHasPushWeaponOfferByWin(1, 4, Type::Special));
    EXPECT_EQ(Push().WeaponOfferPopTimes(), 2);
}

TEST_F(Pushes, DailyCountsClearOnANewUtcDayOnly) {
    Push().SetPushWeaponOfferByWin(0, 3, Type::Normal);
    Push().SetShowStartPack();
    Launch(TimeSpan::FromHours(3));
    EXPECT_EQ(Push().WeaponOfferPopTimesByWin(), 1);
    EXPECT_TRUE(Push().HasPushStartPackage());
    Launch(TimeSpan::FromDays(1));
    EXPECT_EQ(Push().WeaponOfferPopTimesByWin(), 0);
    EXPECT_FALSE(Push().HasPushStartPackage());
    // Only the daily mark is cleared; this count keeps its 1, and the place recorded for the win
    // offer stays as well.
    EXPECT_EQ(Push().PushStartPackage(), 1);
    EXPECT_TRUE(Push().CheckHasPushWeaponOfferByWin(0, 3, Type::Normal));
}

TEST_F(Pushes, TheYearTurnsTheDayToo) {
    services.clock.Set(engine::DateTime(2027, 12, 31, 20, 0, 0, engine::DateTimeKind::Utc));
    Launch();
    Push().SetWeaponPushDialog(0, 5, Type::Normal);
    // Six hours after 20:00 on 31 December it is 02:00 on 1 January. The day of the year drops
    // from 365 to 1, so a test for a larger day number would miss the change.
    Launch(TimeSpan::FromHours(6));
    EXPECT_EQ(Push().WeaponPushDialogTimes(), 0);

    // A reset stored in a later year counts by its day of the year alone.
    Push().SetWeaponPushDialog(0, 6, Type::Normal);
    UPlayerUtils::Save("PushControl_DataTime",
                       engine::DateTime(2029, 1, 5, 8, 0, 0, engine::DateTimeKind::Utc).ToRoundTripString());
    // Forty days on, the clock stands at 10 February 2028, day 41, while the stored reset is day 5
    // of 2029. Compared as full dates the reset would lie ahead and the count would stay.
    Launch(TimeSpan::FromDays(40));
    EXPECT_EQ(Push().WeaponPushDialogTimes(), 0);
}

TEST_F(Pushes, TheWinOfferNeedsProgressAndStopsAfterFourADay) {
    EXPECT_FALSE(Push().CanShowWeaponOfferPopByWin());
    for (int level = 0; level <= 10; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    // The count is written straight to the preferences and read without a relaunch: 4 reaches the
    // daily limit, 3 leaves room for one more.
    UPlayerUtils::Save("WeaponOfferPopTimesByWin", 4);
    EXPECT_FALSE(Push().CanShowWeaponOfferPopByWin());
    UPlayerUtils::Save("WeaponOfferPopTimesByWin", 3);
    bool any = false;
    // The offer is drawn by chance, so one yes within 50 tries is enough.
    for (int draw = 0; draw < 50 && !any; ++draw) any = Push().CanShowWeaponOfferPopByWin();
    EXPECT_TRUE(any);
}

TEST_F(Pushes, GiftRecordsAreReadFromTheServerText) {
    ShowGiftsBox& box = *ShowGiftsBox::instance();
    // The four numbers are, in order, the gift type, the place to show it, the percentage and the
    // number of times.
    box.ReadShowGiftsBoxData("1_4_50_2");
    ASSERT_EQ(box.ShowGiftAttrs().size(), 1u);
    EXPECT_EQ(box.ShowGiftAttrs()[0].type, GiftPushType::Gift1);
    EXPECT_EQ(box.ShowGiftAttrs()[0].path, GiftPushPath::地图界面);
    EXPECT_EQ(box.ShowGiftAttrs()[0].giftPercent, 50);
    EXPECT_EQ(box.ShowGiftAttrs()[0].showTimes, 2);
    // Reading replaces the earlier list, so the count is two and not three. The malformed records
    // are dropped without harming their neighbours.
    box.ReadShowGiftsBoxData("1_4_50_2,3_5_10_1,junk,2_x_1_1");
    EXPECT_EQ(box.ShowGiftAttrs().size(), 2u);
    EXPECT_EQ(box.GetShowGiftAttrs(GiftPushPath::结算界面).size(), 1u);
    EXPECT_FALSE(box.ShowPushGift(GiftPushPath::地图界面));
    // Text without a usable record still replaces the list, leaving it empty.
    box.ReadShowGiftsBoxData("false");
    EXPECT_TRUE(box.ShowGiftAttrs().empty());
}

}  // namespace push_control_test
