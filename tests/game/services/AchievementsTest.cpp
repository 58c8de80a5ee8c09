/*
 * Checks which achievement progress reaches the social platform, and when, by installing a
 * platform that records the reports.
 */
#include "game/services/social/SocialInteractor.h"
#include "support/MenusTest.h"

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

struct RecordingSocialPlatform : engine::SocialPlatform {
    bool IsAuthenticated() const override { return signedIn; }
    // The flag is set before answer runs, so code called from there already finds the platform
    // authenticated.
    void Authenticate(const std::function<void(bool)>& answer) override { answer(signedIn = true); }
    void ReportProgress(const std::string& id, double percent) override { progress[id] = percent; }

    bool signedIn = false;
    std::map<std::string, double> progress;
};

}  // namespace

class AchievementsTest : public MenusTest {
protected:
    // Declared before social, so the recording platform is installed by the time SocialInteractor
    // is built.
    RecordingSocialPlatform& platform = engine::SocialPlatform::Install<RecordingSocialPlatform>();
    SocialInteractor social{std::make_shared<DefaultSocialInitializer>()};
};

TEST_F(AchievementsTest, HeadShotsAreReportedUncappedAndOnlyWhenSignedIn) {
    StartGame();
    // These 29 shots go unreported but still count. The one after signing in makes 30, giving 150,
    // 60 and 30 percent, as for goals of 20, 50 and 100.
    for (int shot = 1; shot < 30; ++shot) User().RegisterHeadShot();
    EXPECT_THAT(platform.progress, IsEmpty());

    social.TryAutoConnect();
    User().RegisterHeadShot();
    EXPECT_THAT(platform.progress,
                UnorderedElementsAre(Pair("steady_hand", DoubleNear(150, 0.01)), Pair("marksman", DoubleNear(60, 0.01)),
                                     Pair("deadeye", DoubleNear(30, 0.01))));
}

TEST_F(AchievementsTest, SigningInCatchesUpOnOwnedWeaponsOnly) {
    StartGame();
    User().FirstWeapon()->SetAmount(1);
    User().TutorialShotgunWeapon()->SetAmount(1);

    // No game event follows, so the report must come from signing in and looking at what is
    // already owned.
    social.Connect();
    EXPECT_THAT(platform.progress, UnorderedElementsAre(Key("close_quarters")));
}
