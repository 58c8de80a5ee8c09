/*
 * Plays whole missions from briefing or sniping to their end and checks what they leave behind:
 * screens, money, win and fail counters, time scale and cameras. A test puts a mission in place
 * with Snipe or Brief, then acts by shooting, by throwing events on EventManager or by calling the
 * mission directly. It then runs frames until the awaited state or screen appears, because much of
 * what follows a kill, win or loss comes frames or seconds later. Since progress kept in the
 * profile survives RestartWorld, tests that loop over cases read their counters again after each
 * restart and compare differences.
 */
#include "GroundTest.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/BlurEffect.h"
#include "engine/render/effects/RadialBlurEffect.h"
#include "engine/scene/Time.h"
#include "game/app/config/AppConfig.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveDocument.h"
#include "game/mission/GameTime.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/killcam/KillModel.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/packs/SniperCertificatePack.h"
#include "game/store/packs/StoreItemPackData.h"

/// Draws nothing, and notes what it is asked to have ready.
class PreparingDevice final : public engine::GraphicsDevice {
public:
    std::string Name() const override { return "preparing"; }
    void DrawCamera(engine::Camera&) override {}
    engine::Image ReadTarget(const engine::Texture& renderTexture) override {
        return {renderTexture.Width(), renderTexture.Height()};
    }

    std::set<const engine::Texture*> pictures;
    // A list where the other two are sets, so that an effect readied twice can be told from one
    // readied once.
    std::vector<engine::Ref<engine::ImageEffect>> effects;
    std::set<const engine::SceneObject*> trees;

protected:
    // Pictures and trees are told apart by address, so a test has to look up the very object that
    // the mission uses, not an equal copy.
    void PreparePicture(const engine::Texture& picture) override { pictures.insert(&picture); }
    void PrepareEffect(engine::ImageEffect& effect) override { effects.emplace_back(&effect); }
    void PrepareDrawsOf(const engine::SceneObject& tree) override { trees.insert(&tree); }
};

// Each dynamic_cast gives null when the effect is of another type, so a hit on either one makes
// the answer true.
bool IsBlur(const engine::Ref<engine::ImageEffect>& effect) {
    return dynamic_cast<engine::BlurEffect*>(effect.Get()) || dynamic_cast<engine::RadialBlurEffect*>(effect.Get());
}

class MissionCourse : public GroundTest {
protected:
    // Fires a single shot at the head of a new target and hands the person back without checking
    // that it died. Callers run the frames in which the mission reacts.
    engine::Ref<Person::Person> KillLastTarget() {
        const auto target = PlacePerson("Target", 40);
        AimAt(target->HeadHitCollider());
        Fire();
        return target;
    }
    template <class Screen>
    void ExpectScreenSoon() {
        // A screen that does not come within the limit of 12 is recorded as a failure but does not
        // end the test, so a loop goes on to its next case.
        EXPECT_TRUE(RunUntil([this] { return Shows<Screen>(); }, 12));
    }
};

TEST_F(MissionCourse, AHeadKillGivesTheKillCameraThenAWinThatIsPaidAndSaved) {
    Snipe();
    // Read before the shot, because the win is paid while the kill camera is still running.
    const int coins = App::User()->SoftCurrency();
    const int due = level->MissionReward().SoftCurrency() + App::User()->HeadshotReward()->Reward().SoftCurrency();
    KillLastTarget();

    RunFrames();
    EXPECT_EQ(mission->State(), State::KillCam);
    // The pause lands between the kill and the payment. The win must still go through: it is not
    // there after the next RunFrames, but it is after the one following.
    mission->OnPause();
    RunFrames();
    EXPECT_FALSE(level->IsCompleted());
    RunFrames();
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_EQ(App::User()->SoftCurrency(), coins + due);
    EXPECT_TRUE(App::GetDocumentFromPath(App::SaveFilePath()));

    // The money is already paid and saved at this point, so quitting during the replay cannot lose
    // the win.
    EXPECT_TRUE(mission->GetKillCam()->Running());
    EXPECT_TRUE(engine::FindComponent<KillModel>());
    ASSERT_TRUE(RunUntil([this] { return mission->State() == State::Ended; }));
    // Taken as the state turns to Ended. The win screen has to follow 2 seconds later, give or
    // take 0.03.
    const float impact = engine::Time::Now();
    ExpectScreenSoon<GameScreen::WinChooser>();
    EXPECT_NEAR(engine::Time::Now() - impact, 2, 0.03);
}

TEST_F(MissionCourse, AHeadKillIsCelebratedOnlyOnceTheKillCameraHasEnded) {
    Snipe();
    KillLastTarget();
    const engine::SceneObject& hud = mission->GetHUD()->Object();
    const engine::Ref<engine::SceneObject> inPlay = hud.FindChild("Messages/Headshot");
    const engine::Ref<engine::SceneObject> afterKillCam = hud.FindChild("FinalHeadshot");
    // Latches: once a message has been seen too soon it stays true, however the scene looks
    // afterwards.
    bool early = false;
    // Serves as both the wait condition and the watch. RunUntil calls it again and again, and on
    // each call it checks that the in-play message is hidden and that the final one does not
    // overlap the running kill camera.
    const auto celebrated = [&] {
        early = early || inPlay->IsActiveSelf() || (afterKillCam->IsActiveSelf() && mission->GetKillCam()->Running());
        return afterKillCam->IsActiveSelf();
    };
    ASSERT_TRUE(RunUntil([&] { return mission->GetKillCam()->Running(); }, 2));
    ASSERT_TRUE(RunUntil(celebrated, 12));
    EXPECT_EQ(mission->Headshots(), 1);
    EXPECT_FALSE(early);
    EXPECT_FALSE(mission->GetKillCam()->Running());
}

TEST_F(MissionCourse, TheKillCameraFollowsTheBulletSlowlyDissolvesTheBodyAndFlashesTheOrganHit) {
    for (const bool head : {true, false}) {
        SCOPED_TRACE(head ? "head" : "heart");
        // Each organ gets a fresh world, so that the first victim, its dissolve and its replay
        // cannot be mistaken for those of the second.
        RestartWorld();
        Snipe();
        const auto target = PlacePerson("Target", 40);
        const engine::Collider& organ = head ? *target->HeadHitCollider() : *target->Model()->HeartHitCollider();
        // Copied before the shot, so that later distances refer to where the organ was when it was
        // aimed at, even if the body has moved since.
        const engine::Vector3 organCentre = organ.GetBounds().center;
        AimAt(organCentre);
        Fire();
        ASSERT_TRUE(RunUntil([this] { return mission->GetKillCam()->Running(); }, 2));
        const auto killCam = mission->GetKillCam();
        const auto skin =
            target->Model()->Object().GetComponentInChildren<engine::SkinnedMeshRenderer>()->OwnMaterial();
        const auto cameraGap = [&] { return engine::Distance(killCam->MainCamera()->Position(), organCentre); };
        const float firstGap = cameraGap();
        // The starting values are neutral: the gap can only shrink, the speed only drop below 1
        // and the threshold only rise above 0. A camera that never moves therefore leaves
        // nearestGap equal to firstGap and fails below.
        float nearestGap = firstGap, slowest = 1, widest = 0;
        bool organFlashed = false;
        ASSERT_TRUE(RunUntil([&] {
            // Speed is sampled only until Death() is true, so the slow motion has to belong to the
            // bullet's flight and not to what follows the impact.
            if (!killCam->Death()) slowest = std::min(slowest, engine::Time::Scale());
            nearestGap = std::min(nearestGap, cameraGap());
            // Keeps the highest dissolve threshold seen, as the end value alone would not show how
            // far the dissolve went.
            widest = std::max(widest, skin->GetFloat("_Threshold"));
            // The X-ray model may not exist on every poll, hence the null check. Its animators are
            // read by field name, and one enabled poll is enough to set organFlashed.
            if (const auto xray = engine::FindComponent<KillModel>())
                organFlashed |=
                    (*engine::FieldAddress<engine::Ref<engine::Animator>>(*xray, head ? "head" : "heart"))->IsEnabled();
            return !killCam->Running();
        }));
        EXPECT_LT(slowest, 0.5f);
        // With a first gap of 20, for example, the camera has to come closer than 5 to the organ.
        EXPECT_LT(nearestGap, firstGap / 4);
        EXPECT_NEAR(widest, 0.29f, 0.005f);
        // The dissolve has to spread from the organ that was hit, so its start point must lie
        // within 0.3 of the centre noted before the shot.
        EXPECT_LT(engine::Distance(engine::Vector3(skin->GetVector("_StartPoint")), organCentre), 0.3f);
        EXPECT_TRUE(organFlashed);
    }
}

TEST_F(MissionCourse, TheSniperRigDrawsBulletAndVictimApartUntilAfterTheImpactAndAPauseHoldsIt) {
    Snipe();
    KillLastTarget();
    const auto killCam = mission->GetKillCam();
    ASSERT_TRUE(RunUntil([&] { return killCam->Running(); }, 2));
    const auto cameras = killCam->Object().GetComponentsInChildren<engine::Camera>(engine::Inactive::Include);
    // Stops the test here if the rig differs, since the code below indexes both cameras.
    ASSERT_EQ(cameras.size(), 2u);
    // Layers are bits of the mask: 9 and 10 give 512 + 1024 = 1536.
    constexpr uint32_t bulletAndVictim = 1u << 9 | 1u << 10;
    EXPECT_EQ(cameras[0]->CullingMask(), bulletAndVictim);
    // Looks at three layers only: 15 and 23 must be drawn and 10 must not. The other bits of this
    // camera's mask are ignored, layer 9 included.
    EXPECT_EQ(cameras[1]->CullingMask() & (1u << 10 | 1u << 15 | 1u << 23), 1u << 15 | 1u << 23);

    GameTime::Pause();
    // Read after the pause, so the position can be compared exactly with the one ten frames later.
    const float progress = killCam->NormalPosition();
    RunFrames(10);
    EXPECT_EQ(killCam->NormalPosition(), progress);
    EXPECT_EQ(engine::Time::Scale(), 0);
    GameTime::Resume();
    RunFrames();
    EXPECT_GT(killCam->NormalPosition(), progress);
    EXPECT_GT(engine::Time::Scale(), 0);

    ASSERT_TRUE(RunUntil([&] { return killCam->Death(); }));
    // The split has to outlive the moment of death. Only later does the second camera go off, and
    // by then the first must draw every layer, or the rest of the scene would vanish with it.
    EXPECT_EQ(cameras[0]->CullingMask(), bulletAndVictim);
    EXPECT_TRUE(cameras[1]->Object().IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !cameras[1]->Object().IsActiveSelf(); }, 5));
    EXPECT_EQ(cameras[0]->CullingMask(), engine::Camera::AllLayers);
}

TEST_F(MissionCourse, ASlowMotionSetWhilePausedWaitsForTheResumeAndTheNextMissionStartsAtFullSpeed) {
    Snipe();
    GameTime::Pause();
    // The wanted scale and the engine's are kept apart. While paused, GameTime reports the new
    // 0.25 but the engine stays at 0, and the resume then applies 0.25 rather than the scale from
    // before the pause.
    GameTime::SetTimeScale(0.25f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(GameTime::TimeScale(), 0.25f);
    GameTime::Resume();
    EXPECT_EQ(engine::Time::Scale(), 0.25f);

    // The world is restarted with both a pause and the 0.25 scale still in force, so the next
    // mission has to clear the two of them.
    GameTime::Pause();
    RestartWorld();
    Snipe();
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_EQ(GameTime::TimeScale(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(MissionCourse, ARigWithOneCameraKeepsWhatItDraws) {
    Snipe({}, Pistol);
    const auto killCam = mission->GetKillCam();
    const auto cameras = killCam->Object().GetComponentsInChildren<engine::Camera>(engine::Inactive::Include);
    ASSERT_EQ(cameras.size(), 1u);
    // The mask is noted before any shot, and whatever it is must come back unchanged. Switching it
    // as the two-camera rig does would fail here.
    const uint32_t drawn = cameras[0]->CullingMask();
    const auto target = PlacePerson("Target", 15);
    AimAt(target->HeadHitCollider());
    // One pistol shot need not kill, so up to three are fired, with a second after each for the
    // hit to count.
    for (int shot = 0; shot < 3 && target->IsAlive(); ++shot) {
        Fire();
        RunSeconds(1);
    }
    ASSERT_TRUE(RunUntil([&] { return killCam->Death(); }, 5));
    // Runs on past the death, because the sniper rig changes its cameras only some time after it.
    RunSeconds(2);
    EXPECT_EQ(cameras[0]->CullingMask(), drawn);
    EXPECT_TRUE(cameras[0]->Object().IsActiveInHierarchy());
}

TEST_F(MissionCourse, TheXRayFlashesOnlyTheOrganHitAndTheHeartGoesATenthOfARealSecondLater) {
    Brief();
    for (const KillType zone : {KillType::Body, KillType::Head, KillType::Heart}) {
        SCOPED_TRACE(engine::EnumName(zone));
        const auto skeleton = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("骷髅/骷髅身体"));
        KillModel& model = *skeleton->GetComponent<KillModel>();
        const auto animator = [&](const char* name) {
            return *engine::FieldAddress<engine::Ref<engine::Animator>>(model, name);
        };
        const auto heartPart = *engine::FieldAddress<engine::Ref<engine::SceneObject>>(model, "heartObj");
        model.Hide();
        // Counted anew for each zone, so that effects already in the scene do not matter and only
        // the increase is checked.
        const size_t effects = engine::FindComponents<HeadEffect>().size();

        // With game time stopped, only a timer that runs on real time can still take the heart
        // away.
        engine::Time::SetScale(0);
        model.Show(zone);
        EXPECT_EQ(animator("head")->IsEnabled(), zone == KillType::Head);
        EXPECT_EQ(animator("heart")->IsEnabled(), zone == KillType::Heart);
        // A hit on the head or the heart adds exactly one effect, and a body hit adds none.
        EXPECT_EQ(engine::FindComponents<HeadEffect>().size(), effects + (zone == KillType::Body ? 0 : 1));
        // The two checks fall on either side of a tenth of a second: at 0.05 the heart is still
        // there, and at 0.05 + 0.1 = 0.15 it is gone, but only if the heart was what was hit.
        RunSeconds(0.05);
        EXPECT_TRUE(heartPart->IsActiveSelf());
        RunSeconds(0.1);
        EXPECT_EQ(heartPart->IsActiveSelf(), zone != KillType::Heart);
        // Put back so that the stopped clock does not carry over into later rounds.
        engine::Time::SetScale(1);
        engine::Destroy(skeleton.Get());
    }
}

TEST_F(MissionCourse, EveryKindOfWeaponReachesTheWinScreen) {
    for (const char* id : {AssaultRifle, Shotgun, Pistol, Launcher, Crossbow}) {
        SCOPED_TRACE(id);
        RestartWorld();
        Snipe({}, id);
        const auto target = PlacePerson("Target", 15);
        AimAt(target->HeadHitCollider());
        for (int shot = 0; shot < 3 && target->IsAlive(); ++shot) {
            // Frames run between press and release, so the button is really held instead of going
            // down and up within one frame.
            mission->GetHUD()->OnFireDown();
            RunFrames();
            mission->GetHUD()->OnFireUp();
            RunSeconds(1.5);
        }
        ExpectScreenSoon<GameScreen::WinChooser>();
    }
}

TEST_F(MissionCourse, ALentWeaponIsRaisedOnceAndItIsTheOneResetEvenWhenTheMissionNamesAnotherMeanwhile) {
    // Normal levels lend the shotgun and special levels the pistol, so swapping the level data
    // below changes which weapon the mission names.
    Brief({"LevelController._overrideAlways=true", "LevelController._overrideIsUpgraded=true",
           std::string("NormalLevelData._missionInfo._weaponOverrideId=") + Shotgun,
           std::string("SpecialLevelData._missionInfo._weaponOverrideId=") + Pistol});
    const engine::Ref<WeaponData> lent = App::User()->GetWeaponData(Shotgun),
                                  named = App::User()->GetWeaponData(Pistol);
    // Compared before the upgrades are read, since those only mean something if the lent weapon is
    // the one in hand.
    ASSERT_EQ(mission->PlayerWeapon(), lent);
    ASSERT_GT(lent->TotalUpgrades(), 0);

    // Swaps the data under a running mission. The pistol is now named but must stay without
    // upgrades, and the shotgun must still be remembered as the weapon to reset.
    LevelController::Data = App::User()->Regions()[0]->SpecialLevels()[0];
    EXPECT_EQ(mission->PlayerWeapon(), named);
    EXPECT_EQ(named->TotalUpgrades(), 0) << "raised the first time only";
    // Leaving the scene ends the mission, and with it the loan.
    LoadScene("EmptyScene");
    RunFrames();
    EXPECT_EQ(lent->TotalUpgrades(), 0) << "the weapon that was raised is reset";
}

TEST_F(MissionCourse, TheTimerSkipsPausesAndFailsOnce) {
    Brief({"LevelController._missionTime=3"});
    // Time spent in the briefing must not count, although 5 seconds is more than the whole limit.
    RunSeconds(5);
    mission->OnStartMission();
    RunSeconds(2);
    mission->OnPause();
    RunSeconds(5);
    mission->OnResume();
    // Played time is now 2 + 0.9 = 2.9 of 3 seconds, so the mission is still on. Counting the
    // briefing or the pause would already have lost it.
    RunSeconds(0.9);
    EXPECT_EQ(mission->State(), State::Sniping);

    ExpectScreenSoon<GameScreen::LostMission>();
    EXPECT_TRUE(ScreenSays("TargetLost"));
    // Clearing the HUD after the loss must not book a second fail.
    mission->ResetCurrentHUD();
    EXPECT_EQ(level->NumberOfFails(), 1);
}

TEST_F(MissionCourse, AFailBeatsAWinThatHasNotRunWhicheverComesFirst) {
    for (const bool winFirst : {true, false}) {
        RestartWorld();
        Snipe();
        // Read again in each round, since the loss of the first round is still counted after the
        // restart.
        const int fails = level->NumberOfFails();
        if (winFirst) EventManager::ThrowEvent(BusEvent::WinMission, nullptr, {"Killcam"});
        EventManager::ThrowEvent(BusEvent::FailMission);
        if (!winFirst) EventManager::ThrowEvent(BusEvent::WinMission, nullptr, {"Killcam"});

        // Nothing runs between the events and this check, so the fail takes effect at once, while
        // a win thrown before it is still waiting and has to be dropped.
        EXPECT_EQ(mission->State(), State::Ended);
        ExpectScreenSoon<GameScreen::LostMission>();
        EXPECT_TRUE(ScreenSays("TargetLost"));
        EXPECT_EQ(level->NumberOfFails(), fails + 1);
        EXPECT_EQ(level->NumberOfWins(), 0);
    }
}

TEST_F(MissionCourse, ASecondLossInTheSameMissionCountsForNothing) {
    Snipe();
    const int fails = level->NumberOfFails();
    int lossesHeard = 0;
    // Counts the announcements separately from the level's own counter, because a repeated loss
    // could show in one and not in the other.
    LevelController::OnFail.Add(&*mission, [&] { ++lossesHeard; });
    // Two armed people whose shots land in the same frame, then a scripted failure.
    const auto gunman = engine::SceneObject::Create("Gunman");
    EventManager::ThrowEvent(BusEvent::Killed, gunman.Get());
    EventManager::ThrowEvent(BusEvent::Killed, gunman.Get());
    // Arrives after the mission is lost, so its reason must not replace the one already given.
    mission->Fail("BombExploded", false);

    ExpectScreenSoon<GameScreen::LostMission>();
    EXPECT_FALSE(ScreenSays("BombExploded"));
    EXPECT_EQ(level->NumberOfFails(), fails + 1);
    EXPECT_EQ(lossesHeard, 1);
}

TEST_F(MissionCourse, ATargetRegisteredTwiceLeavesOneRegistrationAtATime) {
    Snipe();
    const auto twice = engine::SceneObject::Create("Twice");
    // Other targets may already be registered, so the expected counts are built on this number. It
    // is an int because the handler reports one.
    const int others = static_cast<int>(mission->TargetList().size());
    mission->RegisterTarget(twice);
    mission->RegisterTarget(twice);
    std::vector<int> left;
    mission->TargetRemoved.Add(&*mission, [&](LevelController::Target, int count) { left.push_back(count); });
    for (int i = 0; i < 3; ++i) mission->OnTargetRemoved(twice);
    // With no other targets this reads 1, 0, 0. Each removal takes away one of the two
    // registrations, and the third finds none, so it still reports but lowers nothing.
    EXPECT_EQ(left, (std::vector{others + 1, others, others}));
}

TEST_F(MissionCourse, NothingUndoesOrRepeatsAWin) {
    Snipe();
    const auto target = KillLastTarget();
    // Lets the win be paid first. Coins read any earlier would make the rightful payment look like
    // a repeated one.
    RunFrames(3);
    const int coins = App::User()->SoftCurrency();
    for (const BusEvent late :
         {BusEvent::Killed, BusEvent::HighlightKiller, BusEvent::FailMission, BusEvent::WinMission}) {
        EventManager::ThrowEvent(late, &target->Object());
    }
    ExpectScreenSoon<GameScreen::WinChooser>();
    // Repeats the win by direct call as well, now that its screen is up, and then clears the HUD.
    // Neither may pay or count again.
    mission->Win(false);
    mission->ResetCurrentHUD();
    EXPECT_EQ(App::User()->SoftCurrency(), coins);
    EXPECT_EQ(level->NumberOfWins(), 1);
    EXPECT_EQ(level->NumberOfFails(), 0);
}

TEST_F(MissionCourse, AWinWithoutAShotToReplayGoesStraightToItsScreen) {
    for (const bool shotAtTheSky : {false, true}) {
        SCOPED_TRACE(shotAtTheSky);
        RestartWorld();
        Snipe();
        // Aims high above the ground, so that the second round does fire a bullet but hits nobody
        // the kill camera could follow.
        AimAt({0, 500, 100});
        if (shotAtTheSky) Fire();
        EventManager::ThrowEvent(BusEvent::WinMission, nullptr, {"Killcam"});
        ExpectScreenSoon<GameScreen::WinChooser>();
    }
}

TEST_F(MissionCourse, TheKillCameraEndsEvenIfItsTargetVanishes) {
    Snipe();
    const auto target = KillLastTarget();
    RunFrames(10);
    // Destroys the whole scene object while the replay is following it, so the kill camera has to
    // finish without its target.
    engine::Destroy(&target->Object());
    ExpectScreenSoon<GameScreen::WinChooser>();
}

TEST_F(MissionCourse, ATargetGoneAfterTheImpactLeavesTheKillCameraToComeBackToFullSpeed) {
    Snipe();
    const auto target = KillLastTarget();
    const engine::Ref<KillCam> killCam = mission->GetKillCam();
    // Waits for the impact, unlike the test above, so that the target is lost while time is still
    // to be brought back to normal.
    ASSERT_TRUE(RunUntil([&] { return killCam->Death(); }, 12));
    engine::Destroy(&target->Object());
    RunSeconds(6);
    EXPECT_NEAR(engine::Time::Scale(), 1, 0.05);
}

TEST_F(MissionCourse, APauseRightAfterTheLastKillOnlyDelaysTheWin) {
    Snipe();
    KillLastTarget();
    // Comes before the mission has had frames to react to the kill. The win has to wait out the
    // pause and neither get lost nor break through it.
    mission->OnPause();
    RunSeconds(2);
    EXPECT_EQ(mission->State(), State::Paused);
    mission->OnResume();
    ExpectScreenSoon<GameScreen::WinChooser>();
}

TEST_F(MissionCourse, ResumingDoesNotRestartAFinishedMission) {
    Snipe();
    std::vector<State> left;
    mission->StateChanged.Add(engine::NoOwner, [&](State state) { left.push_back(state); });
    mission->Fail({}, false);
    mission->OnPause();
    mission->OnResume();
    EXPECT_EQ(mission->State(), State::Ended);
    // The handler is given the state being left, not the one entered: the fail leaves Sniping, the
    // pause leaves Ended and the resume leaves Paused. Going back to Ended rather than Sniping is
    // what keeps the mission finished.
    EXPECT_THAT(left, testing::ElementsAre(State::Sniping, State::Ended, State::Paused));
    EXPECT_FALSE(GameTime::Paused());
}

TEST_F(MissionCourse, ABannedLevelWinsByItselfOnceEvenAfterALoss) {
    // Set before Snipe, because the ban has to be in the config by the time the mission starts.
    beforeMission = [this] {
        RemoteConfig::GetMutable<App::Config>("App").BannedLevels.emplace_back(level->UniqueId());
    };
    Snipe();
    mission->Fail({}, false);
    // The win that a banned level gives itself still arrives after the loss, so both counters end
    // at 1.
    RunSeconds(2.5);
    EXPECT_EQ(level->NumberOfWins(), 1);
    // Taken after that win, so a further WinMission event must leave the money as it is.
    const int paid = App::User()->SoftCurrency();

    EventManager::ThrowEvent(BusEvent::WinMission);
    ExpectScreenSoon<GameScreen::WinChooser>();
    mission->ResetCurrentHUD();
    RunFrames(3);
    EXPECT_EQ(App::User()->SoftCurrency(), paid);
    EXPECT_EQ(level->NumberOfWins(), 1);
    EXPECT_EQ(level->NumberOfFails(), 1);
}

TEST_F(MissionCourse, ResumingSkipsASoundThatWasClearedAwayDuringThePause) {
    Snipe();
    const auto clip = engine::Resources::Load<engine::AudioClip>("Audio/Powerup");
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    for (int i = 0; i < 2; ++i) {
        sounds.push_back(engine::SceneObject::Create("Sound")->AddComponent<engine::AudioSource>());
        sounds.back()->SetClip(clip.Get());
        // Looped, so that silence can only come from the pause and not from the clip reaching its
        // end.
        sounds.back()->SetLoop(true);
        sounds.back()->Play();
    }
    mission->OnPause();
    EXPECT_FALSE(sounds[1]->IsPlaying());
    // The first sound goes while the second stays, so the resume has to step over the missing one
    // and still restart the other.
    engine::Destroy(&sounds[0]->Object());
    RunFrames();

    mission->OnResume();
    EXPECT_EQ(mission->State(), State::Sniping);
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_TRUE(sounds[1]->IsPlaying());
}

TEST_F(MissionCourse, ADeathMissingFromTheKillListIsStillPlayed) {
    Snipe();
    const auto listed = PlacePerson("Target", 40, -5);
    const auto other = PlacePerson("Target", 40, 5);
    Player::HitInfo hit;
    hit.person = listed;
    // Only the first person is listed. The animator used below belongs to the second, whom the
    // list does not know.
    mission->AddToKillList(hit);

    engine::Animator& animator = *other->GetAnimator();
    // The number passed in has to reach the animator: 2 as HeadType for a head shot, 4 as DeadType
    // for a heart shot.
    mission->ShowHeadShotAnim(2, &animator);
    EXPECT_TRUE(animator.GetBool("KillHead"));
    EXPECT_EQ(animator.GetInt("HeadType"), 2);
    mission->ShowHeartShotAnim(4, &animator);
    EXPECT_TRUE(animator.GetBool("KillBody"));
    EXPECT_EQ(animator.GetInt("DeadType"), 4);
}

TEST_F(MissionCourse, TheMissionReadiesWhatTheScopeTheFirstShotAndTheFirstKillCameraFirstDraw) {
    // Has to exist before the mission starts, because that is when the drawing is asked to be
    // readied.
    PreparingDevice device;
    Brief();
    // Yields the loaded template itself, whose address is what the device noted.
    const auto templateAt = [](std::string_view path) {
        return engine::Resources::Load<engine::SceneObject>(path).Get();
    };
    for (const char* path : {"骷髅/骷髅身体", "骷髅/SkullBurst", "骷髅/HeartBurst"})
        EXPECT_TRUE(device.trees.contains(templateAt(path))) << "the X-ray doubles and their organ effects: " << path;
    for (const char* path : {"Interface/Scope", "Interface/ScopePosts"})
        EXPECT_TRUE(device.pictures.contains(engine::Resources::Load<engine::Texture>(path).Get())) << path;
    const auto rigEffects =
        mission->GetKillCam()->Object().GetComponentsInChildren<engine::ImageEffect>(engine::Inactive::Include);
    ASSERT_TRUE(std::ranges::any_of(rigEffects, IsBlur));
    // Exactly once for each effect: a missing one would be readied in the middle of the replay,
    // and a second time would be wasted work.
    for (const auto& effect : rigEffects) EXPECT_TRUE(std::ranges::count(device.effects, effect) == 1);
    // Demands a parent named Muzzle, so that only a flash hanging on a weapon counts and a loose
    // template does not.
    const auto isMuzzleFlash = [](const engine::SceneObject* tree) {
        return tree->Name().starts_with("MuzzleFlash") && tree->Parent() && tree->Parent()->Name() == "Muzzle";
    };
    EXPECT_TRUE(std::ranges::any_of(device.trees, isMuzzleFlash)) << "the first shot's flash, as the weapon holds it";

    // Without kill effects the blurs go at the rig's start, and there are no doubles or dissolves.
    const auto target = PlacePerson("Target", 40);
    const auto bystander = PlacePerson("Bystander", 40, 3);
    // Forgets what the briefing readied, so the checks below see only what the change of rig asks
    // for.
    device.pictures.clear();
    device.effects.clear();
    device.trees.clear();
    const engine::Ref<KillCam> sniperRig = mission->GetKillCam();
    App::SetKillEffectEnabled(false);
    // Switching kill effects off has to replace the rig. With the old one still in place, the
    // checks after it would prove nothing.
    ASSERT_NE(mission->GetKillCam(), sniperRig);
    RunFrames(2);
    EXPECT_TRUE(std::ranges::none_of(device.effects, IsBlur));
    EXPECT_FALSE(device.trees.contains(templateAt("骷髅/骷髅身体")));
    EXPECT_FALSE(device.trees.contains(&target->Model()->Object()));

    // With them, the rig's first frame readies the dissolve of the targets, whom the winning shot kills.
    App::SetKillEffectEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(device.trees.contains(&target->Model()->Object()));
    EXPECT_FALSE(device.trees.contains(&bystander->Model()->Object()));
}

TEST_F(MissionCourse, ARetryRefusedForEnergyLeavesTheMissionAsItWas) {
    Snipe();
    App::User()->SetEnergy(0);
    mission->OnPause();
    mission->OnRetry();
    RunSeconds(4);
    // A retry that went through would have replaced the mission by now. That it can still be
    // resumed and then lost with its own message shows that the refusal left it usable.
    ASSERT_TRUE(mission);
    mission->OnResume();
    mission->Fail("BombExploded", false);
    ExpectScreenSoon<GameScreen::LostMission>();
    EXPECT_TRUE(ScreenSays("BombExploded"));
}

TEST_F(MissionCourse, ALossOffersTheInterstitialOnce) {
    Snipe();
    UserAppraiseScoreManager& score = *UserAppraiseScoreManager::Instance();
    // Bands that allow one after every result, so that a second offer in the same loss would show as well.
    for (UserScoreGradeConfig& band :
         *engine::FieldAddress<std::vector<UserScoreGradeConfig>>(score, "userScoreGradeConfigs")) {
        band.SettltShowADIntervalLevel = -1;
        band.SettltShowADMaxTime = 100;
    }
    const int shown = score.ShowTimeBySettltShowAD();
    mission->Fail({}, false);
    ExpectScreenSoon<GameScreen::LostMission>();
    // Gives a second offer the time to appear before the count is compared.
    RunFrames(2);
    EXPECT_EQ(score.ShowTimeBySettltShowAD(), shown + 1);
}

TEST_F(MissionCourse, TheLossTipNamesWindOrDropOnlyAfterAMissThatTheyCaused) {
    struct Case {
        bool ballistics;
        int wind;
        bool missTheyCaused;
        bool ballisticsOffEverywhere;
        const char* tip;  // null for the mission's own
    };
    // Wind 8 with ballistics names both causes, and either one alone names itself. With neither,
    // without a miss they caused, or with ballistics off everywhere, the mission's own tip is
    // left, even at wind 8.
    for (const Case& loss : {Case{true, 8, true, false, "DistanceWindTip"}, Case{true, 0, true, false, "DistanceTip"},
                             Case{false, 8, true, false, "WindTip"}, Case{false, 0, true, false, nullptr},
                             Case{true, 8, false, false, nullptr}, Case{true, 8, true, true, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "ballistics " << loss.ballistics << ", wind " << loss.wind << ", miss "
                                        << loss.missTheyCaused << ", off everywhere " << loss.ballisticsOffEverywhere);
        RestartWorld();
        const std::string ballistics = fmt::format("LevelController._useBallistics={}", loss.ballistics);
        const std::string wind = fmt::format("LevelController._wind={}", loss.wind);
        Snipe({ballistics, wind});
        App::SetDisableBallistics(loss.ballisticsOffEverywhere);
        mission->ShowWindDistanceTip = loss.missTheyCaused;
        mission->Fail({}, false);
        // Put back before the screen is awaited, so the tip must already be settled inside Fail.
        // It also keeps the global switch from reaching the next case.
        App::SetDisableBallistics(false);
        ExpectScreenSoon<GameScreen::LostMission>();
        // A null tip stands for a key made of the level's mission code and LostTip.
        EXPECT_TRUE(ScreenSays(loss.tip ? loss.tip : level->MissionCode() + "LostTip"));
    }
}

TEST_F(MissionCourse, BonusesAreShownAtFourFifthsAndVipAddsAFifth) {
    Snipe({R"(RewardsData._reward={"_softCurrency": 7})"});
    App::User()->VIP()->BuyApply(1);
    mission->ComputeHeadshot();
    mission->ComputeHeadshot();
    RunFrames();
    // The headshots are not counted at once: after the first RunFrames the number is still 0.
    EXPECT_EQ(mission->Headshots(), 0);
    RunFrames();
    // Two headshots at 7 make 14, and four fifths of that is 11.2, shown as 11. Rounding each one
    // first would give 5 or 6 apiece, so 10 or 12.
    EXPECT_EQ(mission->HeadshotsReward(), 11);

    const int reward = level->MissionReward().SoftCurrency();
    mission->Win(false);
    // Whole-number division: a reward of 104 would give 20.
    EXPECT_EQ(mission->VIPWinReward(), reward / 5);
}

TEST_F(MissionCourse, VipAndTheCertificateAddTheirSharesOfTheRewardToThePay) {
    // The profile, VIP and certificate outlast a restart of the world: win once, so that each case is a replay.
    Snipe();
    mission->Win(false);
    // Filled by the first case, which has neither VIP nor certificate, and used as the base for
    // all three. The order of the cases matters, as neither extra is taken away again once it is
    // added.
    std::optional<int> plainPay;
    for (const auto& [vip, certificate, share] :
         {std::tuple{false, false, 0.0f}, {true, false, 0.2f}, {true, true, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "VIP " << vip << ", certificate " << certificate);
        RestartWorld();
        Snipe();
        if (vip) App::User()->VIP()->BuyApply(1);
        ASSERT_TRUE(SniperCertificatePack::Instance());
        if (certificate) SniperCertificatePack::Instance()->Start();
        const int coins = App::User()->SoftCurrency();
        // The shares add up instead of multiplying: a reward of 100 brings 20 extra with VIP, and
        // 30 with the certificate on top.
        const int extra = std::lrint(static_cast<float>(level->MissionReward().SoftCurrency()) * share);
        if (share > 0) {
            // A reward too small to yield a whole coin would let the checks below pass without
            // proving anything.
            ASSERT_GT(extra, 0);
        }
        mission->Win(false);
        EXPECT_EQ(mission->VIPWinReward(), extra);
        if (!plainPay) plainPay = App::User()->SoftCurrency() - coins;
        EXPECT_EQ(App::User()->SoftCurrency() - coins, *plainPay + extra);
    }
}
