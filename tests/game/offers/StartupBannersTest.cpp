/*
 * Checks the rotation of startup banners: how declines retire a banner, how showing one holds back
 * the next until another UTC day, and what survives a save and load. A show counter picks the
 * place in the configured order, and banners that have used up their declines are passed over.
 */
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveDocument.h"
#include "game/offers/banners/StartupBannerControl.h"
#include "support/AppTest.h"

namespace startup_banners_test {

using engine::TimeSpan;
using Banner = StartupBannerControl::BannerType;

struct StartupBanners : AppTest {
    void SetUp() override { Launch(); }

    static StartupBannerControl& Banners() { return *App::StartupBanner(); }
};

TEST_F(StartupBanners, ABannerDeclinedThreeTimesIsRetiredAndTheRotationSkipsIt) {
    // The third decline retires the banner, so the rotation moves on from Currency to Weapon.
    for (int decline = 0; decline < 3; ++decline) Banners().DeclineBanner(Banner::Currency, {});
    EXPECT_EQ(Banners().DeclineCount(Banner::Currency), 3);
    EXPECT_EQ(Banners().BannerTypeToShow(), Banner::Weapon);
    // Consuming a banner retires it in one go: its count goes straight to 3, as if it had been
    // declined three times. Both counts are read after a relaunch, so they must have been saved.
    Banners().ConsumeBanner(Banner::Region);
    Launch();
    EXPECT_EQ(Banners().DeclineCount(Banner::Currency), 3);
    EXPECT_EQ(Banners().DeclineCount(Banner::Region), 3);
    EXPECT_TRUE(Banners().HasBannerLeft());
}

TEST_F(StartupBanners, AShownBannerBlocksTheNextUntilUtcMidnight) {
    for (int level = 0; level < 8; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    Launch();
    Banners().BannerShown(Banner::Currency, {});
    EXPECT_FALSE(Banners().CanShowBanner());
    // Showing a banner moves the rotation on at once. The launch on the next day must not move it
    // again, so Weapon is still the one in turn.
    EXPECT_EQ(Banners().CurrentBanner(), Banner::Weapon);
    Launch(TimeSpan::FromDays(1));
    EXPECT_EQ(Banners().CurrentBanner(), Banner::Weapon);
}

TEST_F(StartupBanners, DeclineCountsLoadOnlyWhatParses) {
    // Decline counts are nested: banner name first, then a numeric key with its count. The key x
    // is not a number and Nonsense is not a banner, so both must be skipped without losing the
    // valid count of 2.
    Framework::SaveObject versions, currency;
    currency.Set("0", 2);
    currency.Set("x", 9);
    versions.Set("Currency", currency);
    versions.Set("Nonsense", 5);
    Framework::SaveObject saved;
    saved.Set("ShowCount", 2);
    saved.Set("DeclineCountsVersion", versions);
    Banners().Load(saved, App::CreateGameSaveDocument());
    EXPECT_EQ(Banners().DeclineCount(Banner::Currency), 2);
    // A show count of 2 selects the third banner, after Currency at 0 and Weapon at 1.
    EXPECT_EQ(Banners().CurrentBanner(), Banner::Monthly);
    const Framework::SaveValue again = Banners().Save(App::CreateGameSaveDocument());
    EXPECT_EQ(again["DeclineCountsVersion"]["Currency"]["0"].ToInt(), 2);
}

TEST_F(StartupBanners, AnEmptyRotationLeavesNoBannerAndIsAnErrorToAskFrom) {
    // The live configuration is emptied without a relaunch. The two yes-or-no questions cope with
    // that, but asking for the type throws, so callers must check HasBannerLeft first.
    RemoteConfig::GetMutable<StartupBannerControl::StartupBannerConfig>("StartupBanner").BannerOrder.clear();
    EXPECT_FALSE(Banners().HasBannerLeft());
    EXPECT_FALSE(Banners().CanShowBanner());
    EXPECT_THROW(Banners().BannerTypeToShow(), std::out_of_range);
}

}  // namespace startup_banners_test
