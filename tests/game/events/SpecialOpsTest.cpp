/*
 * Covers special operations from the level's data to the menus that present them. Levels made from
 * small JSON assets check rewards, energy cost and weapon limits. The card strip is tested in the
 * started menu, where showing it again rebuilds the cards from the user's regions; its cards lie
 * one after another across cities, so a change to one moves those behind it. The last fixture
 * shows the mission intro and tries to close it before and after its start button appears.
 */
#include "engine/scene/Resources.h"
#include "game/content/levels/RegionData.h"
#include "game/events/special/SpecOpsCardList.h"
#include "game/events/special/SpecialLevelData.h"
#include "game/events/special/SpecialMissionScene.h"
#include "support/AppTest.h"
#include "support/MenusTest.h"

namespace special_ops_test {

struct SpecialLevel : AppTest {
    void SetUp() override { Launch(); }

    // The name serves as both the file name and the unique id, so two levels in one test need
    // different names. The info is inserted as raw JSON and must be a complete object.
    static engine::Ref<SpecialLevelData> Make(const std::string& name, const std::string& info) {
        AddFile("Tests/" + name + ".asset",
                R"({"$type": "SpecialLevelData", "UniqueId": ")" + name + R"(", "_missionInfo": )" + info + "}");
        return engine::Resources::Load<SpecialLevelData>("Tests/" + name);
    }
};

TEST_F(SpecialLevel, PaysFourFifthsOfItsCoinsAndATenthOnceCompleted) {
    const auto level = Make("Paid", R"({"_sceneName": "A", "_missionCode": "A", "_energyCostBias": 2,
        "_missionReward": {"_softCurrency": 1000, "_hardCurrency": 12}, "_allowedWeaponCategories": ["Pistol"]})");
    // Only the coins are reduced on a first win: 1000 x 4/5 = 800, while the 12 hard currency is
    // paid in full.
    const RewardsData::Info first = level->MissionReward();
    EXPECT_EQ(first.SoftCurrency(), 800);
    EXPECT_EQ(first.HardCurrency(), 12);
    EXPECT_EQ(first.Energy(), 0);
    EXPECT_EQ(first.XP(), SpecialLevelData::DefaultXPReward);
    EXPECT_EQ(level->EnergyCost(), 3);
    EXPECT_TRUE(level->RequirementsBlockProgress());

    // Completion cuts both currencies to a tenth of the first payout: 800 becomes 80, and 12
    // becomes 1 as a whole number. XP is not paid again.
    level->SetIsCompleted(true);
    const RewardsData::Info replay = level->MissionReward();
    EXPECT_EQ(replay.SoftCurrency(), 80);
    EXPECT_EQ(replay.HardCurrency(), 1);
    EXPECT_EQ(replay.XP(), 0);

    EXPECT_EQ(level->AllowedWeaponCategories(), std::vector{WeaponCategory::Pistol});
    // The sniper requirement replaces the authored list rather than adding to it, so the pistol is
    // no longer allowed.
    level->SetMustUseSniper(true);
    EXPECT_EQ(level->AllowedWeaponCategories(), std::vector{WeaponCategory::SniperRifle});
}

struct Strip : MenusTest {
    void SetUp() override {
        StartGame();
        // The strip may sit under hidden objects, so the search includes inactive ones, and its
        // parents are then switched on to let it build and run.
        strip = root->GetComponentInChildren<SpecOpsCardList>(engine::Inactive::Include);
        ASSERT_TRUE(strip);
        for (auto object = strip->Object().Parent(); object; object = object->Parent()) object->SetActive(true);
        RunFrames(2);
    }
    /// Builds it again, as showing the presentation does.
    void Rebuild() {
        // Hiding and showing the strip discards the old cards, so a card fetched before this call
        // must be fetched again from Cards.
        strip->Object().SetActive(false);
        strip->Object().SetActive(true);
        RunFrames(2);
    }
    static float X(const engine::Ref<SpecOpsCard>& card) { return card->Object().LocalPosition().x; }

    engine::Ref<SpecOpsCardList> strip;
};

TEST_F(Strip, HoldsACardForEachSpecialOperationAndLoadsThePicturesOfTheSelectedCityAndTheOneBefore) {
    auto& regions = User().Regions();
    ASSERT_GE(regions.Count(), 3);
    ASSERT_EQ(strip->Cards().size(), static_cast<size_t>(regions.Count()));
    for (int city = 0; city < regions.Count(); ++city) {
        const auto& cards = strip->Cards()[city];
        ASSERT_EQ(static_cast<int>(cards.size()), regions[city]->SpecialLevels().Count());
        for (size_t card = 0; card < cards.size(); ++card) {
            EXPECT_EQ(cards[card]->Data(), regions[city]->SpecialLevels()[static_cast<int>(card)]);
        }
    }
    // With city 0 selected there is none before it and only its pictures load. With city 2
    // selected, those of cities 1 and 2 do.
    for (const int selected : {0, 2}) {
        regions.SetSelected(regions[selected]);
        Rebuild();
        for (int city = 0; city < regions.Count(); ++city) {
            const bool loads = city == selected || city + 1 == selected;
            for (const auto& card : strip->Cards()[city]) EXPECT_EQ(card->LoadsPicture(), loads) << city;
        }
    }
}

TEST_F(Strip, GlidesToACardThatMayLieInALaterCityAndJumpsThereOnRequest) {
    // The index goes past the end of city 0 by one card more than its size, so it carries over to
    // the second card of city 1.
    const int first = static_cast<int>(strip->Cards()[0].size());
    const auto card = strip->MoveTo(0, first + 1);
    EXPECT_EQ(card, strip->Cards()[1][1]);
    EXPECT_TRUE(strip->IsMoving());
    RunFrames(1);
    EXPECT_TRUE(strip->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !strip->IsMoving(); }));
    // The sum of both local positions gives the card's place as seen from the strip's parent,
    // which is what stays comparable while the strip slides.
    const float still = strip->Object().LocalPosition().x + X(card);
    RunSeconds(3);
    // It holds the card where the strip puts a chosen one, within what counts as still.
    const float target = strip->Object().LocalPosition().x + X(card);
    EXPECT_NEAR(still, target, 3);

    // Unlike MoveTo, this places the strip at once, so no frames are run before the check, and the
    // card must land on the same spot as the glided one.
    const auto jumped = strip->SetPosition(0, 0);
    EXPECT_EQ(jumped, strip->Cards()[0][0]);
    EXPECT_FALSE(strip->IsMoving());
    EXPECT_NEAR(strip->Object().LocalPosition().x + X(jumped), target, 0.01f);
}

TEST_F(Strip, AWiderCardShiftsAllThatFollowAndASecondBuildKeepsTheDividers) {
    const auto card = strip->Cards()[0][0], next = strip->Cards()[0][1], later = strip->Cards()[1][0];
    const float before = X(next), laterBefore = X(later), narrow = card->Width();
    const float dividerBefore = strip->Divisions()[1]->LocalPosition().x;
    card->SetHightlightWidth(true);
    RunFrames(1);
    EXPECT_GT(card->Width(), narrow);
    // The extra width must show up unchanged in the next card, in the next city's first card and
    // in the divider between the cities.
    const float wider = card->Width() - narrow;
    EXPECT_NEAR(X(next) - before, wider, 1e-3f);
    EXPECT_NEAR(X(later) - laterBefore, wider, 1e-3f);
    EXPECT_NEAR(strip->Divisions()[1]->LocalPosition().x - dividerBefore, wider, 1e-3f);

    const auto dividers = strip->Divisions();
    Rebuild();
    // The old reference turns empty because the rebuild destroyed its card, while the dividers are
    // the same objects as before.
    EXPECT_FALSE(card);
    EXPECT_EQ(strip->Divisions(), dividers);
    EXPECT_FALSE(strip->Cards()[0][0]->HightlightWidth());
    EXPECT_FALSE(dividers[0]->IsActiveSelf());
}

TEST_F(Strip, ACompletedOperationIsGreyedAndFinishingOneCrossesItOut) {
    auto& first = *User().Regions()[0]->SpecialLevels()[0];
    first.SetIsCompleted(true);
    Rebuild();
    const auto done = strip->Cards()[0][0], next = strip->Cards()[0][1];
    EXPECT_TRUE(done->Grayed());
    EXPECT_FALSE(next->Grayed());
    EXPECT_LT(done->TargetScale(), next->TargetScale());
    EXPECT_LT(done->Width(), next->Width());
    const auto gray = done->Object().FindChild("GrayPhoto");
    ASSERT_TRUE(gray);
    EXPECT_TRUE(gray->IsActiveSelf());
    // The first child under the gray photo tells the two states apart: it shows on a card built as
    // completed, but not on one finished in view, which gets the cross instead.
    EXPECT_TRUE(gray->Child(0).IsActiveSelf());

    next->SetHightlight(true);
    next->Finish();
    // Gives the finishing animation time to end, so that the scale can be compared with its
    // target.
    RunSeconds(1);
    EXPECT_TRUE(next->Object().FindChild("GrayPhoto")->IsActiveSelf());
    EXPECT_FALSE(next->Object().FindChild("GrayPhoto")->Child(0).IsActiveSelf());
    EXPECT_TRUE(next->Object().FindChild("Cross")->IsActiveSelf());
    EXPECT_NEAR(next->Object().LocalScale().x, next->TargetScale(), 0.01f);
}

struct Intro : MenusTest {
    void SetUp() override { StartGame({"TestController.beNewSpecialMission=true"}); }
};

TEST_F(Intro, TheBackKeyClosesItOnlyOnceTheStartButtonIsUp) {
    const auto intro = SpecialMissionScene::Instance();
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->Object().IsActiveSelf());
    const auto level = User().Regions()[0]->SpecialLevels()[0];
    intro->ShowLevel(level);
    EXPECT_EQ(intro->Mission(), level);
    RunFrames(1);
    // One frame after opening, the start button is not up yet, so this call must change nothing.
    // The same call closes the intro two seconds later.
    intro->Dismiss();
    EXPECT_TRUE(intro->Object().IsActiveSelf());
    RunSeconds(2);
    intro->Dismiss();
    EXPECT_FALSE(intro->Object().IsActiveSelf());
}

}  // namespace special_ops_test
