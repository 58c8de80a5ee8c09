/*
 * Checks the daily mission from three sides: when it may be played, how a win is graded, and which
 * row and lent weapon a level uses. A level holds a sequence of rows; a weapon is generated for
 * the current row, Start plays it, and a win moves the sequence and its seed on while a failure
 * leaves both. Weapon choice reads the player's balances, owned rifles and current prices, so
 * tests set these before asking for a weapon. Most levels are built from JSON and made the current
 * level, which is where the generator finds its row.
 */
#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/RandomGenerator.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/daily/DailyMissionData.h"
#include "support/AppTest.h"

namespace daily_mission_test {

using Result = DailyMission::DailyMissionResult;

struct DailyMissionPacing : AppTest {
    void SetUp() override { Launch(); }
    static DailyMission& Daily() { return *App::GetDailyMission(); }
};

TEST_F(DailyMissionPacing, AWinClosesTheDayUntilTheNextMidnightUtcAcrossARestart) {
    EXPECT_TRUE(Daily().CanPlayDailyMission());
    User().Regions()[0]->DailyLevels()[0]->Win();
    EXPECT_FALSE(Daily().CanPlayDailyMission());
    // After a win this is the moment the next mission opens, always a midnight and at most a day
    // ahead.
    const engine::DateTime next = Daily().CurrentDailyMissionDate();
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(next.Minute(), 0);
    EXPECT_LE((next - AppDateTime::UtcNow()).TotalHours(), 24);

    // Relaunches 30 seconds before the opening; the launch after it adds a minute and lands 30
    // seconds past it.
    Launch((next - AppDateTime::UtcNow()) - engine::TimeSpan::FromSeconds(30));
    EXPECT_FALSE(Daily().CanPlayDailyMission());
    Launch(engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Daily().CanPlayDailyMission());
}

TEST_F(DailyMissionPacing, TheFirstWinsAreGradedOnTheTimeLeftAndLaterOnesOnTheMissionsShares) {
    struct Case {
        float totalTime, timeSpent;
        int maxTier, minTier, tier;
    };
    // Fields are total time, time spent, then the expected MaxTier, MinTier and tier. The tier
    // compares the time left with the two bounds: 60 - 35 = 25 is above 20 and gives 0, 60 - 53 =
    // 7 lies between 5 and 10 and gives 1, and 60 - 55 = 5 only equals the lower bound and gives
    // 2. Spending more than the total, as in the last case, is also graded 2.
    const std::vector<Case> fake = {{60, 35, 20, 10, 0},  {60, 53, 10, 5, 1},     {60, 55, 10, 5, 2},
                                    {160, 60, 60, 30, 0}, {60, 35.1f, 20, 10, 0}, {60, 80, 10, 5, 2}};
    for (const Case& c : fake) {
        const Result result = DailyMission::FakeResult(c.totalTime, c.timeSpent);
        EXPECT_EQ(result.MaxTier, c.maxTier) << c.timeSpent;
        EXPECT_EQ(result.MinTier, c.minTier) << c.timeSpent;
        EXPECT_EQ(result.Tier, c.tier) << c.timeSpent;
    }
    EXPECT_FLOAT_EQ(DailyMission::FakeResult(60, 35).Discount, 0.5f);

    // Out of 120, the shares 0.2 and 0.5 come to 24 and 60, and the bounds expected are 20 and 60.
    // Time left of 60 meets the upper bound and still earns 0, 21 earns 1, and 20 no longer clears
    // the lower bound and earns 2.
    const std::vector<std::pair<float, int>> real = {{60, 0}, {99, 1}, {100, 2}};
    for (const auto& [spent, tier] : real) {
        const Result result = DailyMission::RealResult(120, spent, 0.2f, 0.5f);
        EXPECT_EQ(result.MinTier, 20);
        EXPECT_EQ(result.MaxTier, 60);
        EXPECT_EQ(result.Tier, tier) << spent;
    }
}

TEST_F(DailyMissionPacing, DailyMissionsComeFromTheFifthStoryMission) {
    auto& story = User().Regions()[0]->NormalLevels();
    for (int level = 0; level < 3; ++level) story[level]->Win();
    // Three wins are too few: the fourth win, which opens the fifth mission, is what enables daily
    // missions.
    EXPECT_FALSE(Daily().DailyMissionsEnabled());
    story[3]->Win();
    EXPECT_TRUE(Daily().DailyMissionsEnabled());
}

TEST_F(DailyMissionPacing, TheWeaponListIsNamedInTheLog) {
    DailyMission::LogWeaponList({Weapon("Thrush"), Weapon("Heron")});
    // Each title is followed by a space, the last one included.
    EXPECT_TRUE(Logged("weapons: " + Weapon("Thrush")->Title() + " " + Weapon("Heron")->Title() + " "));
}

struct DailyLevel : AppTest {
    void SetUp() override { Launch(); }

    /// A daily level of these rows, each lending from its categories: "[]" or "[\"SniperRifle\"]".
    static engine::Ref<DailyMissionData> Make(const std::string& name, const std::vector<std::string>& categories,
                                              int soft = 0, int hard = 0) {
        std::string rows;
        for (size_t row = 0; row < categories.size(); ++row) {
            // Scene name and mission code both carry the row number, such as Rows1, so a test can
            // tell from MissionCode which row was played.
            const std::string code = name + std::to_string(row);
            // The comma goes before each row but the first. The std::string wrapper is needed
            // because two character pointers cannot be added.
            rows += (row ? "," : "") + std::string(R"({"_missionInfo": {"_sceneName": ")") + code +
                    R"(", "_missionCode": ")" + code + R"(", "_missionReward": {"_softCurrency": )" +
                    std::to_string(soft) + R"(, "_hardCurrency": )" + std::to_string(hard) +
                    R"(}}, "_usableWeaponCategories": )" + categories[row] + "}";
        }
        // Seed 100 and the tier range 0 to 2 are fixed here, and the tests below rely on both.
        AddFile("Tests/" + name + ".asset", R"({"$type": "DailyMissionData", "UniqueId": ")" + name +
                                                R"(", "_initialSeed": 100, "_weaponTierRange": {"Min": 0, "Max": 2},
            "_levelSequence": [)" + rows + "]}");
        const auto level = engine::Resources::Load<DailyMissionData>("Tests/" + name);
        // The asset belongs to no region's own list, so its place is given by hand before it
        // becomes the current level.
        level->SetPlace(User().Regions()[0], LevelData::Type::Daily, 0);
        App::SetCurrentLevel(level);
        return level;
    }
    static constexpr const char* Rifles = R"(["SniperRifle"])";
};

// Runs four days over three rows, so the fourth must wrap round to the first. Each day fails once
// before winning, to show that a retry stays on the same row.
TEST_F(DailyLevel, EachWinMovesToTheNextRowAndARetryPlaysTheSameRowAgain) {
    const auto level = Make("Rows", {Rifles, Rifles, Rifles});
    std::vector<std::string> played;
    for (int day = 0; day < 4; ++day) {
        // As the mission browser does while the daily level is selected.
        ASSERT_TRUE(App::GetDailyMission()->GenerateDailyMissionWeapon());
        level->Start();
        EXPECT_FALSE(level->DailyMissionDone());
        played.push_back(level->MissionCode());
        level->Fail();
        level->Start();
        EXPECT_EQ(level->MissionCode(), played.back());
        level->Win();
        EXPECT_TRUE(level->DailyMissionDone());
        // The win has been counted, yet the last mission still names the row just played and not
        // the one that follows.
        EXPECT_EQ(level->LastMissionInfo()->GetMissionInfo().MissionCode(), played.back());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Rows0", "Rows1", "Rows2", "Rows0"}));
    // The initial 100 plus four wins; the four failures in between did not move the seed.
    EXPECT_EQ(level->RepetitionSeed(), 104);

    // Three rows give indices 0 to 2, so 5 is held to the last one, both when set directly and
    // when it comes from a save.
    level->SetCurrentDailyIndex(5);
    EXPECT_EQ(level->CurrentDailyIndex(), 2);
    const Framework::SaveDocument document;
    Framework::SaveValue save = level->Save(document);
    save.AsObject()->Set(DailyMissionData::SaveTag::CurrentDailyIndex, 5);
    // Back to 0 first, so that the 2 read afterwards must have come from Load.
    level->SetCurrentDailyIndex(0);
    level->Load(save, document);
    EXPECT_EQ(level->CurrentDailyIndex(), 2);
    EXPECT_EQ(level->MissionCode(), "Rows2");
    // A damaged save's negative index names no row: it loads as the first.
    save.AsObject()->Set(DailyMissionData::SaveTag::CurrentDailyIndex, -1);
    level->Load(save, document);
    EXPECT_EQ(level->CurrentDailyIndex(), 0);
    EXPECT_EQ(level->MissionCode(), "Rows0");
}

TEST_F(DailyLevel, PaysFourFifthsOfTheRowsCoinsAndOneExperience) {
    const RewardsData::Info reward = Make("Paid", {Rifles}, 1000, 5)->MissionReward();
    EXPECT_EQ(reward.SoftCurrency(), 800);
    EXPECT_EQ(reward.HardCurrency(), 5);
    EXPECT_EQ(reward.XP(), DailyMissionData::DefaultXPReward);
    // Four fifths of 999 is 799.2, and the fraction is dropped. Hard currency is paid in full, as
    // the 5 above shows.
    EXPECT_EQ(Make("Odd", {Rifles}, 999)->MissionReward().SoftCurrency(), 799);
}

TEST_F(DailyLevel, ADayWithoutAWeaponToLendPlaysTheNextRowThatHasOne) {
    const auto level = Make("Lending", {"[]", Rifles});
    // A row without categories lends nothing, so generating a weapon on it returns null. Start is
    // what moves on to the next row that can lend, and it picks the weapon there as well.
    ASSERT_TRUE(level->UsableWeaponList().empty());
    EXPECT_EQ(App::GetDailyMission()->GenerateDailyMissionWeapon(), nullptr);
    level->Start();
    EXPECT_EQ(level->CurrentDailyIndex(), 1);
    ASSERT_TRUE(level->DailyMissionWeapon());
    EXPECT_EQ(level->DailyMissionWeapon()->WeaponCategory(), WeaponCategory::SniperRifle);
    EXPECT_EQ(App::GetDailyMission()->CurrentDailyWeapon(), level->DailyMissionWeapon());
    for (const auto& weapon : level->UsableWeaponList()) {
        // The bounds are the _weaponTierRange written by Make, both ends included.
        EXPECT_GE(weapon->MaxTier(), 0);
        EXPECT_LE(weapon->MaxTier(), 2);
    }

    // With nothing to lend on any row, a full pass leaves the index where it was.
    const auto none = Make("Nothing", {"[]", "[]", "[]"});
    // Start must come back after trying each of the three rows and still leave the level usable,
    // with no weapon.
    EXPECT_EQ(App::GetDailyMission()->GenerateDailyMissionWeapon(), nullptr);
    none->Start();
    EXPECT_EQ(none->CurrentDailyIndex(), 0);
    EXPECT_EQ(none->DailyMissionWeapon(), nullptr);
}

TEST_F(DailyLevel, TheLentWeaponIsTheCheapestThePlayerCannotHalfAffordOrElseASeededDraw) {
    // The rows lend four rifles, priced in soft coins only, in hard only, in both, and in hard only; their prices
    // move with the tiers the player owns, so each case reads them as they stand.
    const auto level = Make("Choice", {Rifles});
    const std::vector<engine::Ref<WeaponData>> rifles = level->UsableWeaponList();
    ASSERT_EQ(rifles.size(), 4u);
    DailyMission& daily = *App::GetDailyMission();
    // A rifle without a hard price counts as 0 here.
    const auto hard = [&](int rifle) { return rifles[rifle]->HardCurrencyCost().value_or(0); };

    // Extra conditions for a case: a balance of exactly half the second rifle's price, or a
    // discount that makes the last rifle cost the same as the third.
    enum class Twist { None, HalfOfTheSecondsPrice, LastAsDearAsTheThird };
    struct Case {
        std::vector<int> owned;
        Twist twist;
        int chosen;
    };
    const std::vector<Case> cases = {
        {{}, Twist::None, 0},                      // no two share a currency: the first's lower damage is kept
        {{0}, Twist::None, 1},                     // the lowest hard price
        {{0, 1}, Twist::None, 2},                  // the lower of two hard prices
        {{0, 1}, Twist::LastAsDearAsTheThird, 2},  // equal hard prices: the earlier stays
        {{0}, Twist::HalfOfTheSecondsPrice, 2},    // half the price is not above a balance of exactly half
        {{1, 2, 3}, Twist::None, 0},               // the only candidate
    };
    for (const Case& c : cases) {
        // Ownership is set before any price is read, since prices depend on the tiers owned. Owned
        // rifles are not candidates.
        for (size_t i = 0; i < rifles.size(); ++i) rifles[i]->SetAmount(std::ranges::count(c.owned, i) ? 1 : 0);
        // Clears the discount an earlier case may have left on the last rifle.
        rifles[3]->SetDiscount(0);
        User().SetHardCurrency(c.twist == Twist::HalfOfTheSecondsPrice ? hard(1) / 2 : 20);
        if (c.twist == Twist::HalfOfTheSecondsPrice) {
            // An odd price would make the halved balance fall short: at 41 the balance would be
            // 20, below the true half of 20.5, and the rifle would still be a candidate.
            ASSERT_EQ(hard(1) % 2, 0);
        }
        if (c.twist == Twist::LastAsDearAsTheThird) {
            ASSERT_GT(hard(3), hard(2));
            // Aims half a coin below the third rifle's price and leaves it to rounding to reach
            // the whole number. With prices of 40 and 50 the discount is 1 - 39.5 / 50 = 0.21,
            // which brings 50 down to 39.5, charged as 40. The assertion after it confirms the two
            // prices match.
            rifles[3]->SetDiscount(1 - (static_cast<float>(hard(2)) - 0.5f) / static_cast<float>(hard(3)));
            ASSERT_EQ(hard(3), hard(2));
        }
        EXPECT_EQ(daily.GenerateDailyMissionWeapon(), rifles[c.chosen]) << c.chosen;
        EXPECT_EQ(daily.CurrentDailyWeapon(), rifles[c.chosen]);
        EXPECT_TRUE(daily.WillOfferWeapon());
    }
    // Keeps the draw below independent of which case ran last.
    rifles[3]->SetDiscount(0);

    // Once every rifle is owned or half affordable, the level's seed picks one, and is not offered.
    for (const auto& rifle : rifles) rifle->SetAmount(0);
    User().SetSoftCurrency(100000);
    User().SetHardCurrency(100000);
    const auto drawn = daily.GenerateDailyMissionWeapon();
    ASSERT_TRUE(drawn);
    // Repeats the draw with a fresh generator on the same seed. The upper bound of Range is left
    // out, so 0 to 4 covers the four indices. This holds only while all four rifles are in the
    // list, in the same order.
    EXPECT_EQ(drawn, rifles.at(Framework::RandomGenerator(level->RepetitionSeed()).Range(0, 4)));
    EXPECT_FALSE(daily.WillOfferWeapon());
    // Without a win the seed stands still, so asking again must give the same rifle.
    EXPECT_EQ(daily.GenerateDailyMissionWeapon(), drawn);

    // The lent weapon comes five levels up and is left out of the next choice.
    const auto parts = drawn->PartsUpgrades();
    // Levels are copied before the weapon is applied, as the upgrade changes the parts themselves.
    std::vector<int> before;
    for (const auto& part : parts) before.push_back(part->GetUpgradeLevel());
    daily.ApplyDailyWeapon();
    for (size_t i = 0; i < parts.size(); ++i) {
        // Five levels are added but never past a part's maximum: from 3 with a maximum of 6 the
        // result is 6, not 8.
        EXPECT_EQ(parts[i]->GetUpgradeLevel(), std::min(before[i] + 5, parts[i]->MaxLevel())) << i;
    }
    EXPECT_NE(daily.GenerateDailyMissionWeapon(), drawn);
}

}  // namespace daily_mission_test
