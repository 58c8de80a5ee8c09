/*
 * Plays small casts of people through simulated frames and checks how they take damage, die,
 * notice things and shoot. A test enters a scene by name, acts on people found by their object
 * names and then advances time with RunFrames, RunSeconds or RunUntil, because deaths, sightings
 * and shots take effect over later frames. Results are read from the signals heard, from awareness
 * states and from the screens, and some fields are reached by their name through
 * engine::FieldAddress.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/app/prefs/CustomPrefs.h"
#include "game/hud/screens/HUDWarnings.h"
#include "game/level/props/Mark.h"
#include "game/people/CastTest.h"
#include "game/people/Parental.h"
#include "game/people/armed/Killer.h"
#include "game/people/movement/Flee.h"
#include "game/people/senses/View.h"

using AwarenessState = PersonTarget::AwarenessState;

class PersonTest : public CastTest {
protected:
    AwarenessState AwarenessOf(std::string_view name) const { return The<PersonTarget>(name).Awareness(); }
    /// Whether the player's view has turned to face that person.
    bool ViewFaces(std::string_view name) const {
        // The angle is measured from the camera to the person's origin, not to the head. A dot
        // product above 0.99 leaves about 8 degrees of play.
        const engine::SceneObject& eyes = Shooter().GetCameraMovement()->Object();
        return engine::Dot(eyes.Forward(), engine::Normalized(Named(name).Position() - eyes.Position())) > 0.99f;
    }
    // The field is looked up by its text name at run time, so renaming _bloodyScreen breaks this
    // helper without a compile error.
    bool BloodShows() const {
        return (*engine::FieldAddress<engine::Ref<engine::SceneObject>>(*mission->GetHUD(), "_bloodyScreen"))
            ->IsActiveSelf();
    }
};

TEST_F(PersonTest, HealthFollowsTheRequiredDamage) {
    Enter("Pair");
    EXPECT_EQ(The("Passer").CurrentHealth(), 17);
    EXPECT_EQ(The("Mark").CurrentHealth(), 35);
    // Five points to the heart cost 20, four times as much: 35 - 5 * 4 = 15. The next plain hit of
    // 15 then lands exactly on zero and has to count as a kill.
    EXPECT_FALSE(Hit(The("Mark"), 5, KillType::Heart));
    EXPECT_EQ(The("Mark").CurrentHealth(), 15);
    EXPECT_TRUE(Hit(The("Mark"), 15));
    // Hitting a dead person still reports a kill, but the exact list below shows that it sends no
    // second signal.
    EXPECT_TRUE(Hit(The("Mark"), 1));
    RunFrames(2);
    EXPECT_THAT(signals, testing::ElementsAre("wounded", "markKilled"));
    EXPECT_TRUE(mission->TargetList().empty());
}

TEST_F(PersonTest, KinematicPersonSettlesASecondAfterWakingWithTheMissionsHealth) {
    Enter("Settler");
    const engine::RigidBody& body = The<engine::RigidBody>("Settler");
    EXPECT_EQ(The("Settler").BaseHealth(), 17);
    RunSeconds(0.8);
    EXPECT_FALSE(body.IsKinematic());
    // The two checks stand at 0.8 and 1.1 seconds, on either side of the one second that settling
    // takes.
    RunSeconds(0.3);
    EXPECT_TRUE(body.IsKinematic());
}

TEST_F(PersonTest, DeathIsShownLaterWithDroppedThingsAFallAndAPool) {
    Enter("Pair");
    Person::Person& mark = The("Mark");
    // Taken while he still holds it, because his hand no longer leads to the briefcase once it is
    // dropped.
    const auto briefcase = mark.RightHandAttachment();
    mark.Kill();
    The("Passer").Kill();
    RunFrames(2);
    // Both were killed the same way, yet only the passer's signal has come. The mark's signal, his
    // fall and the drop wait until DoFeedBack shows the hit.
    EXPECT_THAT(signals, testing::ElementsAre("passerKilled"));
    EXPECT_TRUE(briefcase->IsWithin(&mark.Object()));

    mark.DoFeedBack(mark.HeadHitCollider()->Object().Position(), engine::Forward, nullptr, KillType::Head);
    ASSERT_TRUE(RunUntil([&] { return !mark.Dying(); }, 5));
    RunSeconds(1);
    EXPECT_EQ(Heard("markKilled"), 1);
    // The head has three death states, HeadDead1 to HeadDead3, and nothing here picks one, so only
    // the prefix is checked.
    EXPECT_THAT(mark.GetAnimator()->CurrentState().name, testing::StartsWith("HeadDead"));
    EXPECT_LT(mark.HeadHitCollider()->Object().Position().y, 0.5);
    EXPECT_FALSE(briefcase->Parent());
    EXPECT_NEAR(briefcase->Position().y, 0.2, 0.3);
    EXPECT_NEAR(engine::SceneObject::Find("BloodPool(Clone)")->Position().y, 0.05, 0.001);
}

TEST_F(PersonTest, EachOfTheFiveBodyAndThreeHeadDeathsEndsLyingDown) {
    for (const auto& [zone, kinds, field, state] :
         {std::tuple{KillType::Body, 5, "_deadType", "Dead"}, {KillType::Head, 3, "_headType", "HeadDead"}}) {
        // Kinds count from 1 because they are also the end of the animator state's name: body kind
        // 3 must finish in Dead3.
        for (int kind = 1; kind <= kinds; ++kind) {
            const std::string name = state + std::to_string(kind);
            SCOPED_TRACE(name);
            // Every round needs a fresh mark, so the cast of the round before goes first. The
            // guard covers the first round, when nothing has been entered.
            if (cast) engine::Destroy(cast.Get());
            Enter("Pair");
            Person::Person& mark = The("Mark");
            *engine::FieldAddress<int>(mark, field) = kind;
            // The kind has to be in the field before this hit, which starts the death. A million
            // points is far beyond the mark's 35 health, so one hit is enough for either zone.
            Hit(mark, 1e6f, zone);
            ASSERT_TRUE(RunUntil([&] { return !mark.Dying(); }, 5));
            RunSeconds(1);
            EXPECT_EQ(mark.GetAnimator()->CurrentState().name, name);
            EXPECT_LT(mark.HeadHitCollider()->Object().Position().y, 0.6);
        }
    }
}

TEST_F(PersonTest, MissingModelFallsBackWithAnError) {
    Enter("Lost");
    // The missing model is reported under the object's name, and the person still gets an
    // instance, here one scaled to 1.2.
    EXPECT_THAT(errors, testing::Contains("Stranger上存在旧人物"));
    EXPECT_EQ(The("Stranger").ModelInstance()->LocalScale().x, 1.2f);
}

TEST_F(PersonTest, RayFindsTheHeadOfAWalkerWhereItsBoneIs) {
    Go("Lap");
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const engine::Vector3 head = Named("Head").ToWorldPoint({0, 0.095f, 0});
        // The ray starts 500 units behind the head and runs through it. Its mask holds just the
        // walker's layer, so nothing on other layers can come first.
        const engine::Ray ray(head - engine::Forward * 500.0f, engine::Forward);
        const auto hits = engine::Physics::RaycastAll(ray, 6000, 1u << Named("Walker").Layer());
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().collider.Get(), The("Walker").HeadHitCollider().Get());
        // The hit reports the walker himself as its object, although the collider belongs to his
        // head.
        EXPECT_EQ(&hits.front().Object(), &Named("Walker"));
    }
    // Proves that he really walked, so the 60 rays met the head at different places.
    EXPECT_GT(Named("Walker").Position().x, 2);
}

TEST_F(PersonTest, NearMissTurnsATargetRoundAndThenGetsTheSniperSpotted) {
    Enter("Pair");
    const engine::Vector3 head = The("Mark").HeadHitCollider()->Object().Position();
    const auto missedWarning = [] {
        const auto warnings = engine::FindComponent<HUDWarnings>();
        return (*engine::FieldAddress<engine::Ref<engine::SceneObject>>(*warnings, "_cautionMissed"))->IsActiveSelf();
    };
    // Misses at 4.1 and 3.9 units from the head stand on either side of the distance at which a
    // target notices.
    Shooter().ShotMiss(head + engine::Right * 4.1f);
    RunFrames();
    EXPECT_EQ(AwarenessOf("Mark"), AwarenessState::None);
    EXPECT_FALSE(missedWarning());
    Shooter().ShotMiss(head + engine::Right * 3.9f);
    RunFrames();
    EXPECT_EQ(AwarenessOf("Mark"), AwarenessState::Caution);
    EXPECT_TRUE(missedWarning());
    RunSeconds(1.9);
    EXPECT_GT(Named("Mark").Forward().z, 0.99);
    // 1.9 + 2.1 makes about four seconds from the miss until the sniper is spotted. In between the
    // mark turns from facing +z to facing -z.
    EXPECT_NEAR(SecondsUntil("spotted"), 2.1, 0.1);
    EXPECT_LT(Named("Mark").Forward().z, -0.99);
}

TEST_F(PersonTest, SilencerDelaysBeingSpottedButNotTheVictimsCry) {
    engine::FieldAddress<WeaponParams>(*weapon, "_baseParams")->SetSilenced(true);
    Enter("Pair");
    int noises = 0;
    // Adding the comparison counts 1 for a shot noise and 0 for other events. The subscription is
    // tied to the cast, so it has to follow Enter.
    EventManager::Subscribe(
        {cast, [&](const EventManager::Event& event) { noises += event.eventType == BusEvent::ShotNoise; }});
    Hit(The("Mark"), 1);
    EXPECT_EQ(noises, 1);
    EXPECT_NEAR(SecondsUntil("spotted"), 10, 0.1);
}

TEST_F(PersonTest, BloodSettingIsStoredButTheFirstGoreLevelStays) {
    App::GetParental()->SetBloodOn(true);
    EXPECT_EQ(CustomPrefs::GetInt("ParentalLevel"), 2);
    App::GetParental()->SetBloodOn(false);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(CustomPrefs::GetInt("ParentalLevel", -1), 0);
    EXPECT_TRUE(App::GetParental()->GetParentalLevel().DamageHit());
}

TEST_F(PersonTest, CorpseTakesNoAwareness) {
    Enter("Pair");
    Kill(The("Mark"));
    Say("alarm");
    Named("Mark").SendMessage("ShootPlayer");
    EXPECT_EQ(AwarenessOf("Mark"), AwarenessState::None);
}

TEST_F(PersonTest, ArrowAppearsOverATargetInTheFirstCityAndGoesWithIt) {
    Enter("Pair");
    // Mark is here the arrow's component, not the person of that name.
    EXPECT_NEAR(SecondsUntil([] { return engine::FindComponent<Mark>() != nullptr; }), 20, 0.1);
    Kill(The("Mark"));
    RunFrames(2);
    EXPECT_FALSE(engine::FindComponent<Mark>());
}

TEST_F(PersonTest, WatcherReactsOnceToEachBodyInsideItsCone) {
    Enter("Watch");
    Kill(The("Aside"));
    Kill(The("Far"));
    RunFrames(3);
    EXPECT_THAT(signals, testing::ElementsAre("witnessed"));

    Kill(The("Ahead"));
    RunFrames(3);
    // Taken off the watcher's list before he dies, so his body must go unnoticed and the count of
    // "body" stays at the one for Ahead.
    The<Person::View>("Watcher").RemoveFromViewList(&Named("Gone"));
    Kill(The("Gone"));
    RunFrames(3);
    EXPECT_EQ(Heard("body"), 1);
    EXPECT_EQ(AwarenessOf("Watcher"), AwarenessState::Caution);
}

TEST_F(PersonTest, TimeOutOfSightCountsOnlyAfterTheRequiredEvent) {
    Enter("Hider");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    // Three seconds already exceed the limit of two. If they counted, "lost" would not take two
    // more seconds after "go".
    RunSeconds(3);
    Say("go");
    EXPECT_NEAR(SecondsUntil("lost"), 2, 0.1);
    RunSeconds(5);
    EXPECT_EQ(Heard("lost"), 1);
}

TEST_F(PersonTest, GuardKillsHalfASecondAfterComingIntoSight) {
    Go("Guard");
    RunSeconds(2);
    EXPECT_EQ(AwarenessOf("Guard"), AwarenessState::None);
    Named("Guard").SetPosition({15, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return AwarenessOf("Guard") == AwarenessState::Spotted; }, 0.6));
    EXPECT_FALSE(ViewFaces("Guard"));
    EXPECT_NEAR(SecondsUntil([this] { return !mission->IsSniping(); }), 0.5, 0.06);
    EXPECT_TRUE(RunUntil([this] { return ScreenSays("Killed"); }, 5));
    EXPECT_TRUE(ViewFaces("Guard"));
    EXPECT_TRUE(BloodShows());
}

TEST_F(PersonTest, DeadGuardNeitherTurnsNorShoots) {
    Go("Guard");
    Kill(The("Guard"));
    Named("Guard").SetPosition({15, 0, 0});
    // A living guard on this spot needs at most about 1.2 seconds to see and shoot the player, so
    // three are ample.
    RunSeconds(3);
    EXPECT_TRUE(mission->IsSniping());
    EXPECT_GT(Named("Guard").Forward().z, 0.99);
}

TEST_F(PersonTest, GuardShotWhileAimingLowersHisGunWhenHisDeathShows) {
    Go("Guard");
    Named("Guard").SetPosition({15, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return AwarenessOf("Guard") == AwarenessState::Spotted; }, 0.6));
    // Aiming must begin well inside the half second before the shot, or there would be no moment
    // to hit him in.
    ASSERT_TRUE(RunUntil([this] { return The("Guard").GetAnimator()->GetBool("Aim"); }, 0.2));
    // TakeDamages alone kills him without showing it, so the gun stays up until DoFeedBack, which
    // lowers it at once.
    The("Guard").TakeDamages(1e6f, KillType::Head);
    RunFrames(2);
    EXPECT_TRUE(The("Guard").GetAnimator()->GetBool("Aim"));
    The("Guard").DoFeedBack(The("Guard").BodyHitCollider()->Object().Position(), engine::Forward, nullptr,
                            KillType::Head);
    EXPECT_FALSE(The("Guard").GetAnimator()->GetBool("Aim"));
    RunSeconds(2);
    EXPECT_TRUE(mission->IsSniping());
}

TEST_F(PersonTest, TimedAssassinLosesTheMission) {
    Enter("Assassin");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    EXPECT_FALSE(ViewFaces("Assassin"));
    EXPECT_NEAR(SecondsUntil([this] { return !The("Victim").IsAlive(); }), 3, 0.06);
    EXPECT_TRUE(RunUntil([this] { return ScreenSays("InnocentKilled"); }, 5));
    EXPECT_TRUE(ViewFaces("Assassin"));
    // The victim was shot, not the player, so the view turns to the assassin but no blood covers
    // the screen.
    EXPECT_FALSE(BloodShows());
}

TEST_F(PersonTest, CancelledAssassinHoldsFire) {
    Enter("Assassin");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    Say("off");
    // The shot would have come after three seconds.
    RunSeconds(4);
    EXPECT_TRUE(The("Victim").IsAlive());
}

TEST_F(PersonTest, ArmourHidesTheBloodOfBodyHitsAndAHarmlessHitStillAlarms) {
    Enter("Pair");
    Person::Person& mark = The("Mark");
    *engine::FieldAddress<float>(mark, "_bodyShotDamageMultiplier") = 0.5f;
    const std::string blood = App::GetParental()->GetParentalLevel().DamageHit()->Name() + "(Clone)";
    const auto bleeds = [&] { return engine::SceneObject::Find(blood) != nullptr; };

    // A hit of 0 takes no health, but it still raises Caution and is one of the two "wounded"
    // signals counted below. The next hit shows the armour: 4 * 0.5 = 2, so 35 becomes 33.
    EXPECT_FALSE(Hit(mark, 0));
    EXPECT_EQ(mark.CurrentHealth(), 35);
    EXPECT_EQ(AwarenessOf("Mark"), AwarenessState::Caution);
    Hit(mark, 4);
    EXPECT_EQ(mark.CurrentHealth(), 33);
    RunSeconds(1.2);
    EXPECT_EQ(Heard("wounded"), 2);
    // A heart hit counts as the head's, but only a head hit bleeds through armour.
    Hit(mark, 3, KillType::Heart);
    // The heart's factor of four replaces the armour's half: 33 - 3 * 4 = 21.
    EXPECT_EQ(mark.CurrentHealth(), 21);
    EXPECT_FALSE(bleeds());
    RunSeconds(1.2);
    Hit(mark, 1, KillType::Head);
    EXPECT_TRUE(bleeds());
}
