/*
 * Shots are fired in a simulated mission to check what they hit and how damage, ammunition,
 * reloads, zoom, wind and ballistics follow. Tests usually begin with Snipe, whose arguments
 * override fields or pick another weapon, then place people or props, aim and fire. LastHits holds
 * the records of a fired shot, while ShootTest gives the records for the present aim. Reloads,
 * tracers and bus events need time to pass before they can be checked. RestartWorld comes before a
 * second Snipe in one test, and the sight or people must then be fetched again.
 */
#include "GroundTest.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Camera.h"
#include "game/delivery/Bundles.h"
#include "game/level/events/Hitable.h"
#include "game/mission/aim/WeaponBob.h"
#include "game/mission/weapon/FakeBullet.h"
#include "game/mission/weapon/Weapon.h"

// Adds a log of bus events and a check of the reload's timing; heard stays empty until a test
// calls Listen.
class Shooting : public GroundTest {
protected:
    /// The events of the bus from now on.
    void Listen() {
        EventManager::Instance()->NotifEvent.Add(
            mission, [this](const EventManager::Event& event) { heard.push_back(event.eventType); });
    }

    /// From a shot that has started the reload: hidden until half the reload time has passed.
    void ExpectShownHalfWayThroughTheReload(const engine::SceneObject& part) {
        // The reload begins about 0.7 s after the shot. With a reload time of 3 s the part must be
        // hidden at 0.7 + 1.5 - 0.1 = 2.1 s and visible at 2.3 s, so its return is pinned to a
        // window of 0.2 s.
        RunSeconds(0.7 + weapon->UpgradedParams().ReloadTime() / 2 - 0.1);
        EXPECT_FALSE(part.IsActiveSelf());
        RunSeconds(0.2);
        EXPECT_TRUE(part.IsActiveSelf());
    }

    std::vector<BusEvent> heard;
};

TEST_F(Shooting, OneBulletGoesThroughTwoPeopleAndMarksTheWall) {
    Snipe();
    // The second person stands one metre behind the first, on the path of a bullet through the
    // first one's head.
    const auto near = PlacePerson("Bystander", 30), far = PlacePerson("Bystander", 31);
    Listen();
    AimAt(near->HeadHitCollider());
    Fire();

    // Records follow the bullet's path: the near person, the far person, then the wall at index 2.
    ASSERT_EQ(Shooter().LastHits().size(), 3u);
    EXPECT_FALSE(near->IsAlive());
    EXPECT_FALSE(far->IsAlive());
    EXPECT_EQ(Shooter().LastHits()[2].hitType, HitType::Concrete);
    EXPECT_EQ(mission->GetKillList().Entries().size(), 2u);
    // Nothing has reached the bus right after the shot; the events come later, so time has to pass
    // before the next check.
    EXPECT_TRUE(heard.empty());
    RunSeconds(2);
    EXPECT_THAT(heard, testing::IsSupersetOf({BusEvent::ShotNoise, BusEvent::Fired}));

    // The dead stop no bullet.
    Fire();
    EXPECT_EQ(Shooter().LastHits().size(), 1u);
    RunSeconds(1);
    EXPECT_EQ(engine::SceneObject::Find("Wall")->ChildCount(), 1);
}

TEST_F(Shooting, ZonesPropsAndTheSkyGiveTheirRecords) {
    Snipe();
    const auto person = PlacePerson("Bystander", 30);
    const auto crate = Place("Crate", {5, 0, 30});
    // Taking front() needs at least one record, which even a shot into the open sky provides.
    const auto firstHitAt = [&](engine::Vector3 point) {
        AimAt(point);
        return Shooter().ShootTest().front();
    };
    const engine::Vector3 heart = person->Model()->HeartHitCollider()->GetBounds().center;
    EXPECT_EQ(firstHitAt(person->HeadHitCollider()->GetBounds().center).killType, KillType::Head);
    EXPECT_EQ(firstHitAt(heart).killType, KillType::Heart);
    // A point 0.3 below the centre of the heart collider is already outside it and counts as body.
    EXPECT_EQ(firstHitAt(heart - engine::Up * 0.3f).killType, KillType::Body);
    EXPECT_EQ(firstHitAt({5, 0.3f, 30}).hitable, crate->GetComponent<Hitable>());

    const Player::HitInfo sky = firstHitAt({0, 100, 100});
    EXPECT_EQ(sky.hitType, HitType::None);
    // The length is taken from the world's origin but the range runs from the shooter, so the
    // tolerance absorbs the shooter's own position.
    EXPECT_NEAR(engine::Length(sky.point), 6000, 5);
}

TEST_F(Shooting, PressesInTheCooldownAreLostAndTheLastRoundStartsTheReload) {
    Snipe();
    const WeaponParams stats = weapon->UpgradedParams();
    const engine::Ref<engine::SceneObject> grip = Shooter().GetWeapon()->Object().Parent();
    mission->GetHUD()->OnFireDown();
    // With this weapon a press that has not been released spends no round.
    EXPECT_EQ(Shooter().CurrentAmmo(), stats.ClipSize());
    // Each pass waits just past the cooldown and fires twice, and only the first shot may count.
    // With a clip of 5, left runs from 4 down to 0, so the last pass empties the weapon.
    for (int left = stats.ClipSize() - 1; left >= 0; --left) {
        RunSeconds(1 / stats.FireRate() + 0.05);
        Fire();
        Fire();
        EXPECT_EQ(Shooter().CurrentAmmo(), left);
    }

    // The automatic reload must begin between 0.65 and 0.75 s after the last round. The zoom of 1
    // then shows that the scope has been lowered for it.
    RunSeconds(0.65);
    EXPECT_FALSE(Shooter().IsReloading());
    RunSeconds(0.1);
    EXPECT_EQ(Shooter().GetCameraMovement()->CurrentZoom(), 1);
    int reloads = 0;
    Shooter().EndReloading.Add(engine::NoOwner, [&] { ++reloads; });
    // Pressing the button during a running reload must not start another, which is why the counter
    // has to end at 1.
    Shooter().ReloadFromButton();
    RunSeconds(stats.ReloadTime());
    EXPECT_EQ(Shooter().CurrentAmmo(), stats.ClipSize());
    // The extra time lets the view return to full zoom and the grip settle back at its resting
    // place.
    RunSeconds(2);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Shooter().GetCameraMovement()->CurrentZoom(), stats.MaxZoom());
    EXPECT_EQ(grip->LocalPosition(), engine::Vector3(0));
}

TEST_F(Shooting, TheHandsCatchUpAtTheHipWithATurnMadeThroughTheScope) {
    Snipe();
    const engine::SceneObject& hands = Shooter().GetCameraMovement()->GetWeaponBob()->Object();
    // The angle between the hands' local rotation and no rotation, so 0 means they are in line
    // with the view.
    const auto tilt = [&] { return engine::Angle(hands.LocalRotation(), engine::Quaternion()); };
    AimAt(Shooter().Object().Position() + engine::Vector3(20, 0, 20));
    RunSeconds(0.5);
    ASSERT_LT(tilt(), 0.1f);
    // The hands are level while scoped. Leaving the scope must show the lag of the earlier turn
    // within three frames, and a second later it must be gone.
    mission->GetHUD()->ChangeZoomValue(0);
    RunFrames(3);
    EXPECT_GT(tilt(), 2);
    RunSeconds(1);
    EXPECT_LT(tilt(), 0.1f);
}

TEST_F(Shooting, AutomaticFireRunsWhileHeld) {
    Snipe({}, AssaultRifle);
    const int full = Shooter().CurrentAmmo();
    mission->GetHUD()->OnFireDown();
    // Two and a half shot intervals cover the shots at 0, 1 and 2 intervals, which makes three.
    // The spare half keeps the release well away from the moment of a fourth.
    RunSeconds(2.5 / weapon->UpgradedParams().FireRate());
    mission->GetHUD()->OnFireUp();
    // Any round fired after the release would show up in this second.
    RunSeconds(1);
    EXPECT_EQ(Shooter().CurrentAmmo(), full - 3);
}

TEST_F(Shooting, AShotgunAimsPelletsAtThoseInItsConeAndDrawsThemAll) {
    Snipe({}, Shotgun);
    // Both stand 10 away, but the second is 6 to the side and so outside the cone.
    const auto inCone = PlacePerson("Bystander", 10), outside = PlacePerson("Bystander", 10, 6);
    int tracers = 0;
    engine::FindComponent<FakeBullet>()->Ended.Add(engine::NoOwner, [&] { ++tracers; });
    AimAt(inCone->BodyHitCollider());
    Fire();
    EXPECT_FALSE(inCone->IsAlive());
    EXPECT_TRUE(outside->IsAlive());
    // A person takes up one record however many pellets there are; the others must not name him as
    // well.
    EXPECT_EQ(std::ranges::count_if(Shooter().LastHits(), [](const auto& hit) { return hit.person != nullptr; }), 1);
    // The tracers need time to finish, because Ended is counted once for each pellet drawn.
    RunSeconds(20);
    EXPECT_EQ(tracers, weapon->UpgradedParams().ShotCount());
}

TEST_F(Shooting, ABlastTakesAllWithinItsRadiusButNotThoseWhoEscaped) {
    // With a radius of 4 around the aim point, the person 3 to the side and the crate 2 to the
    // side are caught, and the one at 4.5 is not.
    Snipe({"Player.WeaponAreaDamage._radius=4"}, Launcher);
    const auto near = PlacePerson("Bystander", 30, 3), far = PlacePerson("Bystander", 30, -4.5f);
    const auto escaped = PlacePerson("Bystander", 32), gone = PlacePerson("Bystander", 33);
    const auto crate = Place("Crate", {-2, 0, 30})->GetComponent<Hitable>();
    // This person and the next are within the radius by distance, but one is inactive and the
    // other destroyed. The destroyed one has no check of its own: the blast just has to get past
    // it.
    escaped->Object().SetActive(false);
    engine::Destroy(&gone->Object());
    AimAt({0, 0, 30});
    Fire();
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(crate->Destroyed());
    EXPECT_TRUE(far->IsAlive());
    EXPECT_TRUE(escaped->IsAlive());
}

TEST_F(Shooting, TheCrossbowsBoltReturnsHalfWayThroughTheReload) {
    Snipe({}, Crossbow);
    // The field is looked up by its name, so both the string and the type given here must match
    // the weapon's declaration.
    const auto bolt = *engine::FieldAddress<engine::Ref<engine::SceneObject>>(*Shooter().GetWeapon(), "_bolt");
    Zoom(0);
    EXPECT_TRUE(bolt->IsActiveSelf());
    Shooter().Shoot();
    Shooter().ReloadFromButton();
    ExpectShownHalfWayThroughTheReload(*bolt);
}

TEST_F(Shooting, TheSliderRunsFromTwiceToTheWeaponsZoomAndNarrowsThePicture) {
    Snipe();
    const auto eyes = Shooter().GetCameraMovement();
    EXPECT_FLOAT_EQ(eyes->CurrentZoom(), weapon->UpgradedParams().MaxZoom());
    EXPECT_EQ(eyes->GetCamera()->PixelRect().width, 864);
    // The slider has a threshold between 0.05 and 0.06: just above it the zoom starts near 2, and
    // at 0.05 the view drops to the hip at 1 and the picture regains its full width of 1280.
    Zoom(0.06f);
    EXPECT_NEAR(eyes->CurrentZoom(), 2, 0.2);
    Zoom(0.05f);
    EXPECT_EQ(eyes->CurrentZoom(), 1);
    EXPECT_EQ(eyes->GetCamera()->PixelRect().width, 1280);
    // Whole turns are removed: 540 - 360 = 180, which stays positive, and -541 + 720 = 179.
    EXPECT_EQ(Player::CameraMovement::SimplifyAngleAxis(540), 180);
    EXPECT_EQ(Player::CameraMovement::SimplifyAngleAxis(-541), 179);
}

TEST_F(Shooting, ACentredShotMissesInWindAndDropAndTheLossSaysWhy) {
    Snipe({"LevelController._wind=8", "LevelController._useBallistics=true"});
    const auto target = PlacePerson("Target", 50);
    AimAt(target->HeadHitCollider());
    // Counts the lit flashes of the distance read-out and of both wind read-outs, so 3 means that
    // all of them are lit.
    const auto flashes = [this] {
        int lit = 0;
        for (const char* group : {"Distance", "WindLeft", "WindRight"})
            lit +=
                Shooter().GetSightControl()->Object().FindDescendant(group)->FindChild("ReadOut/Flash")->IsActiveSelf();
        return lit;
    };
    EXPECT_EQ(flashes(), 0);
    Fire();
    EXPECT_EQ(target->CurrentHealth(), target->BaseHealth());
    // Lit at 0.9 s and dark at 1.1 s, so the flashes last about one second after the miss.
    RunSeconds(0.9);
    EXPECT_EQ(flashes(), 3);
    RunSeconds(0.2);
    EXPECT_EQ(flashes(), 0);
    // The cause of the miss must outlive the flashes, since the tip is shown only after the
    // mission has failed.
    mission->Fail({}, false);
    RunSeconds(3);
    EXPECT_TRUE(ScreenSays("DistanceWindTip"));
}

TEST_F(Shooting, TheShotLandsOnTheMarksAndItsShiftGrowsWithTheZoom) {
    Snipe({"LevelController._wind=-8", "LevelController._useBallistics=true"});
    SightControl& sight = *Shooter().GetSightControl();
    ASSERT_EQ(sight.CurrentDistance(), 200);
    ASSERT_EQ(sight.Wind(), -8);
    // The expected offset takes its x from the drift mark for a wind of -8 and its y from the drop
    // mark for a distance of 200, so the shot lands where the marks point.
    const engine::Vector2 marks(sight.Object().FindDescendant("Drift_-1")->LocalPosition().x,
                                sight.Object().FindDescendant("Drop_2")->LocalPosition().y);
    EXPECT_LT(engine::Distance(sight.GetShootOffset(), marks), 0.01f);

    // Doubling the zoom doubles the offset on both axes; marks at (-3, -5) would give (-6, -10).
    Shooter().GetCameraMovement()->SetOverrideZoom(2 * sight.ZoomFactor());
    RunFrames(2);
    EXPECT_LT(engine::Distance(sight.GetShootOffset(), marks * 2.0f), 0.01f);
}

TEST_F(Shooting, WindThatComesLateOrHasNoScaleKeepsTheShotFinite) {
    Snipe();
    // The wind is set after the mission has begun, so the drift marks have to be built at this
    // point as well.
    mission->SetWind(5);
    EXPECT_GT(Shooter().GetSightControl()->GetShootOffset().x, 0);
    EXPECT_TRUE(Shooter().GetSightControl()->Object().FindDescendant("Drift_1"));

    RestartWorld();
    // A scale of zero leaves nothing to measure the wind against, and the offset must then be
    // exactly zero, not infinite or undefined.
    Snipe({"LevelController._wind=5", "LevelController._windScale=0"});
    EXPECT_EQ(Shooter().GetSightControl()->GetShootOffset(), engine::Vector2(0));
}

TEST(SightMarks, StepsAndRounding) {
    // The first argument over the second gives 35, 50 and 0.025 here, for which steps of 40, 100
    // and 0 are expected.
    EXPECT_EQ(SightControl::GetGradStepValue(350, 10), 40);
    EXPECT_EQ(SightControl::GetGradStepValue(500, 10), 100);
    EXPECT_EQ(SightControl::GetGradStepValue(500, 20000), 0);
    // Values go up to the next half step, which is 20 for a step of 40: 351 becomes 360, 340
    // already fits, and 0.1 becomes 20.
    EXPECT_EQ(SightControl::DiscretizeTop(351, 40), 360);
    EXPECT_EQ(SightControl::DiscretizeTop(340, 40), 340);
    EXPECT_EQ(SightControl::DiscretizeTop(0.1f, 40), 20);
}

TEST_F(Shooting, ASilencedWeaponWearsItsSilencerAndPartsAreReplacedNotStacked) {
    Snipe();
    Player::Weapon& held = *Shooter().GetWeapon();
    // Lists the parts now in a slot. ElementsAre with a single matcher then demands exactly one
    // part, so a new part stacked on the old one would fail.
    const auto mounted = [&](const char* slot) {
        std::vector<std::string> names;
        for (const auto& part : (*engine::FieldAddress<engine::Ref<engine::SceneObject>>(held, slot))->Children())
            names.push_back(part->Name());
        return names;
    };
    EXPECT_THAT(mounted("_muzzleSlot"), testing::ElementsAre(testing::StartsWith("Muzzle")));
    weapon->Upgrades().Set("Silencer", weapon->Upgrades().GetMaxLevel("Silencer"));
    ASSERT_TRUE(weapon->UpgradedParams().Silenced());
    // Setting the same weapon data again makes the held weapon pick up the upgrade.
    held.SetData(weapon);
    RunFrames();
    EXPECT_THAT(mounted("_muzzleSlot"), testing::ElementsAre(testing::StartsWith("Silencer")));
    EXPECT_THAT(mounted("_scopeSlot"), testing::ElementsAre(testing::StartsWith("Scope")));
    const auto scopeSlot = *engine::FieldAddress<engine::Ref<engine::SceneObject>>(held, "_scopeSlot");
    // The scope reference must lead into the part that now sits in the slot, not into one that was
    // replaced.
    EXPECT_TRUE(held.Scope()->IsWithin(&scopeSlot->Child(0)));
}

TEST_F(Shooting, AHeadOrHeartHitAddsTheBonusAndWhileHitsKillAnyZoneTakesAllThatIsLeft) {
    Snipe();
    const WeaponParams stats = weapon->UpgradedParams();
    const auto person = PlacePerson("Bystander", 30);
    const float vitalShare = *engine::FieldAddress<float>(*person, "_headShotDamageMultiplier");
    const float bodyShare = *engine::FieldAddress<float>(*person, "_bodyShotDamageMultiplier");
    // The bonus is added before the multiplier: an output of 100, a bonus of 50 and a share of 2
    // would give 300. A body hit gets no bonus, only the output times its own share.
    const float vitalDamage = (stats.DamageOutput() + stats.HeadshotDamageBonus()) * vitalShare;
    ASSERT_GT(stats.HeadshotDamageBonus(), 0);
    // Enough health to survive each measured hit, so the damage can be read as the difference.
    constexpr float Plenty = 10000;

    struct Case {
        // A function instead of a point, because the collider's place is read just before each
        // shot.
        std::function<engine::Vector3()> aim;
        KillType zone;
        float damage;
    };
    const auto heart = [&] { return person->Model()->HeartHitCollider()->GetBounds().center; };
    const Case cases[] = {
        {[&] { return person->HeadHitCollider()->GetBounds().center; }, KillType::Head, vitalDamage},
        {heart, KillType::Heart, vitalDamage},
        {[&] { return heart() - engine::Up * 0.3f; }, KillType::Body, stats.DamageOutput() * bodyShare},
    };
    for (const Case& shot : cases) {
        person->SetCurrentHealth(Plenty);
        AimAt(shot.aim());
        // A full clip before each shot keeps the automatic reload from cutting into the series.
        Shooter().ResetAmmo();
        RunSeconds(1 / stats.FireRate() + 0.05);
        Fire();
        ASSERT_EQ(Shooter().LastHits().front().killType, shot.zone);
        EXPECT_NEAR(Plenty - person->CurrentHealth(), shot.damage, 0.01f);
    }

    // A body kill is neither listed nor counted.
    mission->HitKillEnabled = true;
    // The loop has shown that an ordinary body hit costs far less than this, so only the switch
    // set above can explain the death.
    person->SetCurrentHealth(Plenty);
    AimAt(cases[2].aim());
    Shooter().ResetAmmo();
    RunSeconds(1 / stats.FireRate() + 0.05);
    Fire();
    EXPECT_FALSE(person->IsAlive());
    EXPECT_TRUE(Shooter().LastHits().front().killed);
    EXPECT_TRUE(mission->GetKillList().Entries().empty());
    RunFrames(3);
    EXPECT_EQ(mission->Headshots() + mission->Heartshots(), 0);
}

TEST_F(Shooting, WithoutWindTheLevelKeepsItsWindAndWithoutBallisticsNothingIsStored) {
    Snipe();
    SightControl& sight = *Shooter().GetSightControl();
    mission->SetWind(2);
    // Disabling hides the wind without forgetting it: the level reads 0 and then returns to 2.
    mission->SetDisableWind(true);
    EXPECT_EQ(mission->Wind(), 0);
    mission->SetDisableWind(false);
    EXPECT_EQ(mission->Wind(), 2);
    EXPECT_EQ(sight.Wind(), 2);

    RestartWorld();
    Snipe({"App._disableBallistic=true"});
    SightControl& without = *Shooter().GetSightControl();
    mission->SetUseBallistics(true);
    mission->SetWind(3);
    EXPECT_FALSE(mission->UseBallistics());
    EXPECT_EQ(mission->Wind(), 0);
    EXPECT_EQ(without.Wind(), 0);
    // Values set while ballistics were disabled are dropped, so lifting the ban brings back
    // neither the setting nor the wind of 3.
    App::SetDisableBallistics(false);
    EXPECT_FALSE(mission->UseBallistics());
    EXPECT_EQ(mission->Wind(), 0);
}

TEST_F(Shooting, AShotgunServesPeopleThenPropsWithinItsBudgetAndAlwaysFiresAllItsPellets) {
    // Equal bounds fix the number of aimed pellets at 2, and a head shot chance of 0 sends them to
    // the body, which takes chance out of the result.
    Snipe({R"(WeaponData._spreadMaxHits={"Min": 2, "Max": 2})", "Player.WeaponSpread._headShotChance=0"}, Shotgun);
    const int pellets = weapon->UpgradedParams().ShotCount();
    ASSERT_GT(pellets, 3);
    const auto first = PlacePerson("Bystander", 10, -0.5f), second = PlacePerson("Bystander", 10, 0.5f);
    const auto crate = Place("Crate", {0, 0, 12})->GetComponent<Hitable>();
    const auto aimed = [this] {
        std::vector<std::string> names;
        for (const auto& hit : Shooter().ShootTest()) {
            // Each record is expected to yield one name, so the list shows both the order of
            // service and the total number of pellets.
            if (hit.person) names.push_back("person");
            if (hit.hitable) names.push_back("prop");
            if (!hit.person && !hit.hitable) names.push_back("random");
            if (hit.person) {
                EXPECT_EQ(hit.collider, hit.person->BodyHitCollider());
            }
        }
        return names;
    };
    AimAt({0, 1, 10});
    // With 8 pellets this is two persons and then six random ones. The budget is used up by the
    // people, and the crate gets nothing.
    std::vector<std::string> expected(pellets, "random");
    expected[0] = expected[1] = "person";
    EXPECT_EQ(aimed(), expected);

    RestartWorld();
    // A budget of 40 exceeds what stands in the cone. One person and one prop are served once
    // each, and the rest of the pellets still fly at random.
    Snipe({R"(WeaponData._spreadMaxHits={"Min": 40, "Max": 40})", "Player.WeaponSpread._headShotChance=0"}, Shotgun);
    PlacePerson("Bystander", 10, -0.5f);
    Place("Crate", {0, 0, 12});
    AimAt({0, 1, 10});
    expected[1] = "prop";
    EXPECT_EQ(aimed(), expected);
}

TEST_F(Shooting, WithTargetPriorityABystanderInFrontOfATargetIsSparedAndTheHitSitsOnTheCollider) {
    Snipe();
    const auto bystander = PlacePerson("Bystander", 30), target = PlacePerson("Target", 31);
    Shooter().SetPrioritizeTargets(true);
    Shooter().SetNormalizeHitPoints(true);
    AimAt(bystander->HeadHitCollider());
    // ShootTest still finds everyone along the line; the priority cuts the records down to the
    // target only when the shot is fired.
    ASSERT_GT(Shooter().ShootTest().size(), 2u);
    Fire();

    ASSERT_EQ(Shooter().LastHits().size(), 1u);
    const Player::HitInfo& hit = Shooter().LastHits().front();
    EXPECT_EQ(hit.person, target);
    // A normalized hit sits at the position of the collider's object, so its local point is
    // exactly zero.
    EXPECT_EQ(hit.point, hit.collider->Object().Position());
    EXPECT_EQ(hit.localPoint, engine::Vector3(0));
    EXPECT_EQ(bystander->CurrentHealth(), bystander->BaseHealth());
}

TEST_F(Shooting, AShotIntoAWallIsAMissAndAScopedWeaponDoesNotFireFromTheHip) {
    Snipe();
    std::vector<engine::Vector3> misses;
    Shooter().ShotMiss.Add(engine::NoOwner, [&](engine::Vector3 point) { misses.push_back(point); });
    AimAt({0, 5, 60});
    Fire();
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NEAR(misses[0].z, 60, 0.01f);

    // The rule applies only to a weapon without hip shots, so that is made sure of before the view
    // is lowered.
    ASSERT_FALSE(weapon->AllowedHipShot());
    Zoom(0);
    ASSERT_EQ(Shooter().GetCameraMovement()->CurrentZoom(), 1);
    const int rounds = Shooter().CurrentAmmo();
    Fire();
    EXPECT_EQ(Shooter().CurrentAmmo(), rounds);
}

TEST_F(Shooting, ABlastWithNobodyNearIsAMissAtFullRangeAndTheRoundShowsAgainHalfWayThroughTheReload) {
    Snipe({"Player.WeaponAreaDamage._radius=4"}, Launcher);
    // Eight to the side is outside the radius of 4, so nobody is near the blast.
    PlacePerson("Bystander", 30, 8);
    AimAt({0, 5, 60});
    const std::vector<Player::HitInfo> hits = Shooter().ShootTest();
    ASSERT_EQ(hits.size(), 1u);
    // The aim is at the wall, yet the record names neither surface nor collider and lies at the
    // full range of 6000 from the ray's origin.
    EXPECT_EQ(hits[0].hitType, HitType::None);
    EXPECT_FALSE(hits[0].collider);
    EXPECT_NEAR(engine::Distance(hits[0].point, Shooter().OffsetRay().origin), 6000, 0.5f);

    const auto round =
        *engine::FieldAddress<engine::Ref<engine::SceneObject>>(*Shooter().GetWeapon(), "_weaponProjectile");
    EXPECT_TRUE(round->IsActiveSelf());
    Fire();
    ExpectShownHalfWayThroughTheReload(*round);
}

TEST_F(Shooting, AWeaponWhoseContentArrivesAfterTheStartIsShownAndItsReloadButtonWorks) {
    // Its content is held up by a load that never delivers, which the weapon's request waits behind.
    const auto states = [this] {
        std::vector<BundleState*> held;
        for (const auto* bundle : App::GetBundles()->GetWeaponBundles(weapon))
            held.push_back(&(*App::GetBundles())[*bundle]);
        return held;
    };
    beforeMission = [&] {
        for (BundleState* state : states()) {
            // Content that is already loaded is dropped first, and then a request for a file that
            // does not exist takes the place of the load.
            state->Unload();
            state->Www = engine::BundleRequest::FromFile("Nowhere", state->Bundle.Name);
        }
    };
    // The hook and this flag are settings of the fixture, so both have to be in place before
    // Brief.
    awaitWeapon = false;
    Brief();
    // With no bundles to hold up, the delay would not exist and the rest would prove nothing.
    ASSERT_FALSE(states().empty());
    mission->OnStartMission();
    RunSeconds(1);
    ASSERT_FALSE(Shooter().GetWeapon());

    // Clearing the stalled requests opens the way, and the weapon then has to be requested again.
    for (BundleState* state : states()) state->Www = nullptr;
    weapon->Request();
    ASSERT_TRUE(RunUntil([this] { return Shooter().GetWeapon() && Shooter().ShowWeapon(); }));
    RunFrames(2);
    EXPECT_TRUE(Shooter().ShowWeapon());
    Zoom(1);
    Fire();
    EXPECT_EQ(Shooter().CurrentAmmo(), weapon->UpgradedParams().ClipSize() - 1);
    mission->GetHUD()->ReloadPressed();
    // The rounds left in the clip are given up as soon as the reload starts.
    EXPECT_EQ(Shooter().CurrentAmmo(), 0);
}

TEST_F(Shooting, AWeaponChangedWhileSnipingComesFullAndShownAndItsKillCameraStillHandsBack) {
    Snipe();
    const auto other = App::User()->GetWeaponData("412ab9ec");
    other->SetAmount(1);
    Fire();
    int ammoEvents = 0;
    // Subscribed after the shot, so an event could come only from the change of weapon, which must
    // raise none.
    Shooter().CurrentAmmoChanged.Add(engine::NoOwner, [&](int) { ++ammoEvents; });
    const engine::Ref<Player::Weapon> before = Shooter().GetWeapon();
    App::User()->SetSelectedWeapon(other);
    ASSERT_TRUE(RunUntil([&] { return Shooter().GetWeapon() && Shooter().GetWeapon()->Data() == other; }));
    RunFrames(2);
    // The reference turns false once its object is destroyed, which shows that the old weapon is
    // gone.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Shooter().ShowWeapon());
    EXPECT_EQ(Shooter().CurrentAmmo(), other->UpgradedParams().ClipSize());
    EXPECT_EQ(ammoEvents, 0);

    const auto target = PlacePerson("Target", 40);
    RunSeconds(1 / weapon->UpgradedParams().FireRate());
    AimAt(target->HeadHitCollider());
    Fire();
    RunFrames();
    ASSERT_EQ(mission->State(), State::KillCam);
    ASSERT_TRUE(RunUntil([this] { return mission->State() == State::Ended; }));
    // The kill camera must give the view back to the scope camera when it has finished.
    EXPECT_TRUE(Shooter().ScopeCam()->Object().IsActiveSelf());
}

TEST_F(Shooting, TwoDragsTurnTheViewByTheirAverageAndAFrameThatTookNoTimeLeavesTheViewSound) {
    Snipe();
    engine::InputDevice& device = engine::InputDevice::Current();
    const Player::CameraMovement& camera = *Shooter().GetCameraMovement();
    // Puts the fingers down, moves each 6 pixels to the right and returns the change in angle. The
    // frames after the release let leftover motion die out before the next measurement.
    const auto turnBy = [&](const std::vector<int>& fingers) {
        for (const int id : fingers) device.BeginTouch(id, {600.0f + 20 * id, 360});
        RunFrames(2);
        const float before = camera.Angle().x;
        for (const int id : fingers) device.MoveTouch(id, {606.0f + 20 * id, 360});
        RunFrames(20);
        for (const int id : fingers) device.EndTouch(id);
        RunFrames(40);
        return camera.Angle().x - before;
    };
    const float one = turnBy({1});
    EXPECT_GT(one, 0);
    // Two fingers moving 6 pixels each average 6, so the turn must equal that of one finger;
    // adding them up would double it.
    EXPECT_NEAR(turnBy({1, 2}), one, std::abs(one) * 0.01f);

    device.BeginTouch(1, {600, 360});
    RunFrames(2);
    device.MoveTouch(1, {610, 360});
    // A frame of zero length: a drag speed taken as distance over time would divide by zero here
    // and spoil the angles for good.
    world->Frame(0);
    RunFrames(2);
    EXPECT_TRUE(std::isfinite(camera.Angle().x) && std::isfinite(camera.Angle().y));
    device.EndTouch(1);
}

TEST_F(Shooting, TheViewTurnsTowardWhatItIsToLookAtAndStaysWhenThatIsGone) {
    Snipe();
    Player::CameraMovement& camera = *Shooter().GetCameraMovement();
    const auto culprit = engine::SceneObject::Create("Culprit");
    culprit->SetPosition(camera.Object().Position() + engine::Vector3(30, 0, 0));
    camera.LookTo(culprit);
    RunSeconds(3);
    // A dot product above 0.99 means the view is within about 8 degrees of the direction to the
    // culprit.
    EXPECT_GT(engine::Dot(camera.Object().Forward(), engine::Vector3(1, 0, 0)), 0.99f);
    // The camera still has this object as its goal when it is destroyed, and the view must stay
    // exactly where it was.
    engine::Destroy(culprit.Get());
    const engine::Quaternion facing = camera.Object().Rotation();
    RunFrames(3);
    EXPECT_EQ(camera.Object().Rotation(), facing);
}
