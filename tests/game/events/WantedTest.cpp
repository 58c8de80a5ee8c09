/*
 * Checks the rules of wanted investigations on the control and its data, without any screen.
 * Investigate starts a run on one target, the test clock is advanced, and the frames that follow
 * notice that the step is over, raise the target's level and leave a notice. The other tests cover
 * elimination, what opens the board, and saving and loading, including damaged saves. Targets are
 * looked up by id again after a Launch instead of being kept across it.
 */
#include "engine/core/DateTime.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/events/wanted/WantedCardData.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "support/AppTest.h"

namespace wanted_test {

using engine::TimeSpan;
using Framework::SaveArray;
using Framework::SaveObject;
using Framework::SaveValue;
using Tag = Wanted::WantedControl::SaveTag;

/// The authored card: three lieutenants of 10, 30 and 60 minutes and a boss of 60 and 120.
struct MostWanted : AppTest {
    void SetUp() override { Launch(); }

    static Wanted::WantedControl& Control() { return *App::GetWantedControl(); }
    static Wanted::WantedTargetData& Target(const std::string& id) { return *Control().FindTargetByID(id); }
    static Wanted::WantedCardData& Card() { return *Control().Cards().at(0); }
    /// While the game runs.
    void Pass(TimeSpan time) {
        // Moving the clock changes nothing by itself; the frames let the control notice the new
        // time.
        services.clock.Advance(time);
        RunFrames(2);
    }
    static SaveValue Saved() { return Control().Save(App::CreateGameSaveDocument()); }
    static void LoadSave(const SaveValue& save) { Control().Load(save, App::CreateGameSaveDocument()); }
};

TEST_F(MostWanted, AStepEndsOnlyOnceItsTimeIsStrictlyOverAndTheNextStepTakesLonger) {
    Wanted::WantedTargetData& varga = Target("Varga");
    // The times are in minutes: 10 for the first step, then 30 and 60.
    ASSERT_EQ(varga.NextInvestigationTime(), 10);
    Control().Investigate(&varga);
    // One run at a time: starting Kestrel while Varga is under way is ignored.
    Control().Investigate(&Target("Kestrel"));
    EXPECT_EQ(Control().TargetBeingInvestigated().Get(), &varga);

    Pass(TimeSpan::FromMinutes(5));
    // Five of ten minutes gives 0.5. The tolerance covers the little time that the frames
    // themselves take.
    EXPECT_NEAR(Control().InvestigationProgresss(), 0.5f, 0.01f);
    // Stops about a tenth of a second short of the ten minutes and runs no frame, so the question
    // is answered from the clock alone.
    services.clock.Advance(TimeSpan::FromMinutes(5) - TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(Control().InvestigationFinished());
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Control().IsInvestigating());
    EXPECT_EQ(varga.InvestigationLevel(), 1);
    EXPECT_EQ(varga.NextInvestigationTime(), 30);
    EXPECT_EQ(Control().NotifyInvestigation().Get(), &varga);
    EXPECT_EQ(Control().NotificationCount(), 1);
    EXPECT_EQ(Control().TotalInvestigationCount(), 1);
    // With nothing running the progress reads as complete, not as zero.
    EXPECT_EQ(Control().InvestigationProgresss(), 1);
    EXPECT_EQ(varga.Hints(), std::vector<std::string>{engine::Localization::Get("WantedVarga1")});
    // One step yields the first hint but not yet the face; the photo is revealed further down, at
    // level 3.
    EXPECT_FALSE(varga.PhotoRevealed());

    for (const int minutes : {30, 60}) {
        Control().Investigate(&Target("Varga"));
        // The time passes between two launches. The additional second is needed because a step
        // that is exactly used up has not ended yet.
        Launch(TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(1));
    }
    EXPECT_TRUE(Target("Varga").FullyInvestigated());
    // Zero means that no step is left, not that the next one is immediate.
    EXPECT_EQ(Target("Varga").NextInvestigationTime(), 0);
    EXPECT_TRUE(Target("Varga").PhotoRevealed());
    EXPECT_EQ(Target("Varga").ShowChance(), 1);
    // One step before the loop and two in it.
    EXPECT_EQ(Control().TotalInvestigationCount(), 3);
}

TEST_F(MostWanted, AnInvestigationRunsOnWhileTheGameIsClosedAndItsFinishIsSaved) {
    Control().Investigate(&Target("Moss"));
    ASSERT_TRUE(App::SaveGame());
    // Moss's first step takes 10 minutes, so 11 are enough to finish it while the game is closed.
    Launch(TimeSpan::FromMinutes(11));
    EXPECT_FALSE(Control().IsInvestigating());
    EXPECT_EQ(Target("Moss").InvestigationLevel(), 1);

    // The finish saved the game, so a crash loses neither the lead nor its notice.
    CrashAndLaunch();
    EXPECT_EQ(Target("Moss").InvestigationLevel(), 1);
    EXPECT_EQ(Control().NotifyInvestigation().Get(), &Target("Moss"));
    EXPECT_EQ(Control().TotalInvestigationCount(), 1);
}

// The same game without a network, so the time cannot be confirmed.
struct MostWantedOffline : MostWanted {
    void SetUp() override {
        // Has to come before Launch. That is why this replaces the base SetUp, which launches at
        // once, instead of calling it.
        services.web.reachable = false;
        Launch();
    }
};

TEST_F(MostWantedOffline, WithoutATrustedClockNothingFinishesAndTheProgressReadsATenth) {
    // Makes sure that the clock really is unconfirmed; otherwise the run below would simply
    // finish.
    ASSERT_FALSE(AppDateTime::Validated());
    Control().Investigate(&Target("Varga"));
    // Five hours is far beyond the ten minutes of the step, and still nothing may end.
    Pass(TimeSpan::FromHours(5));
    EXPECT_TRUE(Control().IsInvestigating());
    // A fixed value, compared exactly; it does not grow with the hours passed.
    EXPECT_EQ(Control().InvestigationProgresss(), 0.1f);
    EXPECT_EQ(Target("Varga").InvestigationLevel(), 0);
}

TEST_F(MostWanted, AnEliminatedTargetCountsAsFullyInvestigatedAndIsAnnounced) {
    Wanted::WantedTargetData& varga = Target("Varga");
    // Starts at level 1 to show that Eliminate raises the level to the full 3 and does not just
    // add a step.
    varga.SetInvestigationLevel(1);
    varga.Eliminate();
    EXPECT_EQ(varga.InvestigationLevel(), 3);
    EXPECT_EQ(varga.Hints().size(), 3u);
    EXPECT_TRUE(varga.PhotoRevealed());
    EXPECT_EQ(varga.ShowChance(), 1);
    // Cards are saved as an array, and each target sits in its card under its own id.
    EXPECT_EQ(Saved()[Tag::Cards].Elements()[0]["Varga"]["InvestigationLevel"].ToInt(), 3);

    Target("Kestrel").Eliminate();
    Control().Investigate(&Target("Moss"));
    Pass(TimeSpan::FromMinutes(11));
    // Two eliminations and one finished investigation make three notices. Clearing Varga's leaves
    // two.
    EXPECT_EQ(Control().NotificationCount(), 3);
    EXPECT_TRUE(Control().CheckNotifyEleminated(&varga));
    Control().ClearNofifyElimination(&varga);
    EXPECT_FALSE(Control().CheckNotifyEleminated(&varga));
    EXPECT_EQ(Control().NotificationCount(), 2);
}

TEST_F(MostWanted, LevelsAreClampedToTheSteps) {
    // Values below 0 become 0 and values above the three steps become 3, so -3 gives 0 and 9 gives
    // 3.
    for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{-3, 0}, {2, 2}, {9, 3}}) {
        Target("Varga").SetInvestigationLevel(given);
        EXPECT_EQ(Target("Varga").InvestigationLevel(), kept) << given;
    }
}

TEST_F(MostWanted, TheBossUnlocksOnceEveryLieutenantIsEliminated) {
    EXPECT_EQ(Card().BossData().Get(), &Target("Marrow"));
    for (const char* id : {"Varga", "Kestrel", "Moss"}) {
        // Checked before each elimination, so the boss is seen locked with none, one and two
        // lieutenants gone.
        EXPECT_FALSE(Card().BossUnlocked()) << id;
        Target(id).Eliminate();
    }
    EXPECT_TRUE(Card().BossUnlocked());
}

TEST_F(MostWanted, WithItsSwitchTheBoardOpensWithTheFirstKill) {
    EXPECT_FALSE(Control().WantedEnabled());
    // Kestrel's elimination alone leaves the board closed; it opens once Varga is gone as well.
    Target("Kestrel").Eliminate();
    EXPECT_FALSE(Control().WantedEnabled());
    Target("Varga").Eliminate();
    EXPECT_TRUE(Control().WantedEnabled());
}

TEST_F(MostWanted, WithItsSwitchTheBoardOpensWithTheFirstCitysSpecialOperations) {
    for (const auto& special : User().Regions()[0]->SpecialLevels()) {
        // Checked before each completion, so the board stays closed while even one of these levels
        // is open.
        EXPECT_FALSE(Control().WantedEnabled());
        special->SetIsCompleted(true);
    }
    EXPECT_TRUE(Control().WantedEnabled());
}

TEST_F(MostWanted, WithoutItsSwitchOnlyTheGuideOpensTheBoard) {
    App::SetMostWantedEnabled(false);
    // The same elimination opens the board when the switch is on.
    Target("Varga").Eliminate();
    EXPECT_FALSE(Control().WantedEnabled());
    Control().SetTutorialDone(true);
    EXPECT_TRUE(Control().WantedEnabled());
}

TEST_F(MostWanted, TheSaveKeepsItsKeysInOrderAndLeavesOutWhatIsNotThere) {
    const SaveValue fresh = Saved();
    std::vector<std::string> keys;
    // Collected in stored order, so the comparison covers order as well as presence. A fresh game
    // has no target, start time or investigation notice, and those keys are missing from the list.
    for (const auto& entry : fresh.Entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"InvestigationRunning", "TutorialDone", "FollowUpDone",
                                              "TotalInvestigationCount", "NotifyEliminated", "Cards"}));
    LoadSave(fresh);
    // A save without a start time loads as zero ticks.
    EXPECT_EQ(Control().InvestigationStartTime().Ticks(), 0);

    Control().Investigate(&Target("Kestrel"));
    Target("Varga").Eliminate();
    const SaveValue running = Saved();
    EXPECT_EQ(running[Tag::TargetBeingInvestigated].ToText(), "Kestrel");
    EXPECT_TRUE(running[Tag::InvestigationRunning].ToBool());
    // Goes through the save helper, so the time has to survive the round trip unchanged.
    EXPECT_EQ(Framework::SaveUtils::LoadDateTime(running[Tag::InvestigationStartTime]),
              Control().InvestigationStartTime());
    EXPECT_EQ(running[Tag::NotifyEliminated].Elements()[0].ToText(), "Varga");

    Launch();
    LoadSave(running);
    EXPECT_EQ(Control().TargetBeingInvestigated().Get(), &Target("Kestrel"));
    EXPECT_TRUE(Target("Varga").Eliminated());
    EXPECT_TRUE(Control().CheckNotifyEleminated(&Target("Varga")));
}

// The smallest save that describes a run: start, target and the running mark. It starts now, so
// the run cannot already be over when it is loaded.
SaveObject Running(const std::string& id) {
    SaveObject save;
    save.Set(Tag::InvestigationStartTime, Framework::SaveUtils::SaveDateTime(AppDateTime::UtcNow()));
    save.Set(Tag::TargetBeingInvestigated, id);
    save.Set(Tag::InvestigationRunning, true);
    return save;
}

TEST_F(MostWanted, ARunOnAnUnknownTargetLoadsIdleAndNothingFailsOnTheNextFrames) {
    LoadSave(Running("Nobody"));
    // The save says that a run is on, but its target cannot be found, so the running mark is
    // dropped too.
    EXPECT_FALSE(Control().IsInvestigating());
    EXPECT_FALSE(Control().TargetBeingInvestigated());
    Pass(TimeSpan::FromHours(1));
    Control().Investigate(&Target("Varga"));
    EXPECT_TRUE(Control().IsInvestigating());
}

TEST_F(MostWanted, UnknownIdsAndShortOrOddListsLoadWhatTheyCan) {
    // Serves as a marker: neither the empty card list nor the malformed card below may change this
    // level.
    Target("Moss").SetInvestigationLevel(2);
    SaveObject save = Running("Varga");
    SaveArray eliminated;
    for (const char* id : {"Kestrel", "Nobody", "Varga"}) eliminated.Add(id);
    save.Set(Tag::NotifyEliminated, eliminated);
    save.Set(Tag::NotifyInvestigation, "Nobody");
    save.Set(Tag::Cards, SaveArray());
    LoadSave(save);
    EXPECT_TRUE(Control().IsInvestigating());
    // Of the three ids only Kestrel and Varga exist, and the investigation notice names nobody, so
    // two remain.
    EXPECT_EQ(Control().NotificationCount(), 2);
    EXPECT_FALSE(Control().NotifyInvestigation());
    EXPECT_EQ(Target("Moss").InvestigationLevel(), 2);
    EXPECT_EQ(Saved()[Tag::NotifyEliminated].Elements().Count(), 2u);

    SaveObject oddList;
    // Plain text where a list belongs counts as an empty list, and it replaces the two notices
    // loaded before.
    oddList.Set(Tag::NotifyEliminated, "Varga");
    SaveArray cards;
    cards.Add("not a card");
    oddList.Set(Tag::Cards, cards);
    LoadSave(oddList);
    EXPECT_EQ(Control().NotificationCount(), 0);
    EXPECT_EQ(Target("Moss").InvestigationLevel(), 2);

    // The run had no target left, so it ended; a value that is no object changes nothing.
    EXPECT_FALSE(Control().IsInvestigating());
    Control().Investigate(&Target("Kestrel"));
    LoadSave(SaveValue("not an object"));
    EXPECT_EQ(Control().TargetBeingInvestigated().Get(), &Target("Kestrel"));
}

}  // namespace wanted_test
