/*
 * Plays prepared stages of helicopters, cars, trains and other movers and checks when they signal,
 * where they end and how fast they go. SecondsUntil moves the world on while it waits and counts
 * from its own call, so the times in a test add up from one expectation to the next. Further
 * fixtures try the tools that build paths and meshes, traffic on whole city maps, the start of a
 * flight, and a camera that keeps its horizontal view.
 */
#include <set>

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/level/events/Hitable.h"
#include "game/level/movers/FlyPath.h"
#include "game/level/movers/ModelSpline.h"
#include "game/level/movers/Spline.h"
#include "game/level/movers/traffic/NPCarFollowPath.h"
#include "game/level/movers/traffic/NPCarPathAgent.h"
#include "game/level/props/OlympicLights.h"
#include "game/level/props/SimpleGameObjectPool.h"
#include "game/level/props/materials/AlphaAnimator.h"
#include "game/level/props/setup/MeshBlock.h"
#include "game/level/props/skeet/OlympicEventManager.h"
#include "game/level/props/view/BillBoardSprite.h"
#include "game/level/props/view/CameraHorizontal.h"
#include "game/people/CastTest.h"

using MoversTest = CastTest;

TEST_F(MoversTest, HelicopterWaitsAtItsMiddleNodeAndEndsAtItsLast) {
    Go("Helicopter");
    EXPECT_EQ(The<Mission::FlyPath>("Helicopter").Points().size(), 17u);
    EXPECT_NEAR(SecondsUntil("middle"), 20 / 9.0, 0.1);
    // The wait at the node lasts 2 seconds: 1.8 pass here, and the 0.2 left over opens the next
    // expected time.
    RunSeconds(1.8);
    EXPECT_EQ(SpeedOf("Helicopter"), 0);
    EXPECT_NEAR(SecondsUntil("end"), 0.2 + 30 / 9.0, 0.15);
    RunSeconds(2);
    EXPECT_LT(engine::Distance(Named("Helicopter").Position(), {30, 20, -20}), 0.01);
    EXPECT_LT(engine::Distance(Named("Pilot").Position(), Named("DriverSeat").Position()), 0.01);
}

TEST_F(MoversTest, HelicopterThatIsShotDownTumblesAndCrashesOnce) {
    Go("Helicopter");
    RunSeconds(1);
    The<Hitable>("Helicopter").Takehit(1000, {}, engine::Up, engine::Forward);
    RunSeconds(1.5);
    EXPECT_GT(engine::Length(The<engine::RigidBody>("Helicopter").AngularVelocity()), 1);
    RunSeconds(8);
    // The exact list proves that the crash is signalled once in spite of the long run after it,
    // and that a helicopter shot down after one second no longer reports its middle or end node.
    EXPECT_THAT(signals, testing::ElementsAre("go", "crash", "rest"));
    EXPECT_NEAR(Named("Helicopter").Position().y, 1, 2);
    EXPECT_FALSE(The("Pilot").IsAlive());
}

TEST_F(MoversTest, FlightOverCoincidentNodesArrivesAtOnce) {
    Go("Hover");
    EXPECT_LT(SecondsUntil("end"), 0.1);
    // A path without length must still leave a finite position: a NaN would fail this comparison.
    EXPECT_LT(engine::Distance(Named("Clay").Position(), {0, 5, 0}), 0.01);
}

TEST_F(MoversTest, WreckedCarLeavesItsLineAndComesToRest) {
    Go("Getaway");
    RunSeconds(3);
    EXPECT_NEAR(SpeedOf("Car"), 7, 0.2);
    Named("Car").GetComponent("Uncontroled")->CallByName("Enable");
    RunSeconds(0.1);
    // A tenth of a second after it is let go, the car still has most of its 7 units a second: it
    // coasts to rest and isn't stopped dead.
    EXPECT_GT(SpeedOf("Car"), 6);
    EXPECT_LT(SecondsUntil([this] { return SpeedOf("Car") < 0.01; }), 5);
    // Its line runs along z -20, so this is the distance by which it has swerved off.
    EXPECT_GT(std::abs(Named("Car").Position().z + 20), 0.3);
}

TEST_F(MoversTest, TrainKeepsItsSetSpeedAndStopsAtTheEnd) {
    Go("Train");
    RunSeconds(1);
    EXPECT_NEAR(SpeedOf("Coach2"), 10, 0.01);
    // With the second already run, the whole ride takes about 4.4 seconds.
    EXPECT_NEAR(SecondsUntil("end"), 3.4, 0.15);
    RunSeconds(1);
    // The gap between locomotive and coach must have held through the ride and the stop.
    EXPECT_NEAR(Named("Locomotive").Position().x - Named("Coach1").Position().x, 14.5, 0.3);
    EXPECT_EQ(SpeedOf("Coach2"), 0);
}

TEST_F(MoversTest, TrainReportsHittingAPerson) {
    Go("Train");
    Named("Trespasser").SetActive(true);
    EXPECT_NEAR(SecondsUntil("hit"), 2.3, 0.15);
}

TEST_F(MoversTest, TrafficComesRoundToQueueBehindAPersonAndDrivesOn) {
    Enter("Road");
    // Includes inactive cars, so that the count covers the ones not on the road at this moment.
    const auto cars = cast->GetComponentsInChildren<NPCarPathAgent>(engine::Inactive::Include);
    EXPECT_THAT(cars.size(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    Named("Jaywalker").SetActive(true);
    RunSeconds(40);
    for (const auto& car : cars) {
        EXPECT_LT(engine::Length(car->GetComponent<engine::RigidBody>()->Velocity()), 0.05);
        // Each car has to stop with its centre more than 2.2 units short of x 10, so none may have
        // driven past the person.
        EXPECT_LT(car->Object().Position().x, 10 - 2.2);
    }
    Named("Jaywalker").SetActive(false);
    RunSeconds(5);
    EXPECT_GT(engine::Length(cars[0]->GetComponent<engine::RigidBody>()->Velocity()), 3);
}

TEST_F(MoversTest, ARoadForTwoToFiveCarsHoldsTwoThreeOrFour) {
    std::set<size_t> counts;
    for (int seed = 1; seed <= 40; ++seed) {
        if (cast) engine::Destroy(cast.Get());
        // Seeded before the stage is entered, because the number of cars is drawn while the road
        // is set up.
        engine::Random::Seed(seed);
        Enter("Road");
        counts.insert(cast->GetComponentsInChildren<NPCarPathAgent>(engine::Inactive::Include).size());
    }
    // Forty seeds reach each possible count, and 5 is not among them: the upper end of the range
    // is exclusive. The set sorts the counts, so the order of the draws doesn't matter.
    EXPECT_THAT(counts, testing::ElementsAre(2u, 3u, 4u));
}

TEST_F(MoversTest, CarSettlesAtFourFifthsOfTheSpeedOfWhatIsAhead) {
    Enter("Road");
    // Floats 30 units above the road, where it can't get in the way: only its velocity matters,
    // since the test reports it to the car by hand.
    const auto ahead = Spawn(
        R"({"position": [0, 30, 0], "components": [{"$type": "RigidBody", "useGravity": false}, {"$type": "SphereCollider"}]})");
    ahead->GetComponent<engine::RigidBody>()->SetVelocity({10, 0, 0});
    const auto car = cast->GetComponentInChildren<NPCarPathAgent>();
    car->Object().SetPosition({-200, 0, -20});
    RunSeconds(3);
    for (int frame = 0; frame < 200; ++frame) {
        // Repeated before each frame, as physics would do for something that stays inside the
        // trigger; the car then settles at 10 × 4/5 = 8.
        car->OnForwardTriggerStay(ahead->GetComponent<engine::Collider>());
        RunFrames();
    }
    EXPECT_NEAR(car->GetComponent<engine::RigidBody>()->Velocity().x, 8, 0.05);
}

TEST_F(MoversTest, CarsWithNowhereToDriveStayPutOrGo) {
    Spawn(R"({"children": [{"name": "Motorist", "components": [{"$type": "RigidBody"}, {"$type": "NPCarPathAgent"}]},
        {"components": [{"$type": "NPCarPath", "_templateCar": "Motorist", "_numOfCars": {"Min": 2, "Max": 2}}]}]})");
    // Its only point is the object itself, so the path has no length and the car must stay exactly
    // where it was put.
    const auto lone =
        Spawn(R"({"position": [1, 2, 3], "components": [{"$type": "NPCarFollowPath", "points": ["."]}]})");
    RunFrames(3);
    EXPECT_FALSE(engine::FindComponent<NPCarPathAgent>());
    EXPECT_EQ(lone->Position(), engine::Vector3(1, 2, 3));
}

TEST_F(MoversTest, CraneSwingsItsLoadAndDropsIt) {
    Go("Crane");
    RunSeconds(1.9);
    // Caught in the air first and on the ground later, so a load that was never lifted would fail.
    EXPECT_GT(Named("Load").Position().y, 5);
    RunSeconds(3);
    EXPECT_NEAR(Named("Load").Position().x, -4, 1.5);
    EXPECT_NEAR(Named("Load").Position().y, 0, 0.1);
}

TEST_F(MoversTest, RopeFollowsAClimberDown) {
    Go("Abseil");
    EXPECT_NEAR(SecondsUntil("landed"), 4, 0.2);
    // A fixed point in the rope's own space has to meet the harness, which it does only if the
    // rope's transform follows the climber.
    EXPECT_LT(engine::Distance(Named("Rope").ToWorldPoint({0, 0, 0.05f}), Named("Harness").Position()), 0.05);
}

TEST_F(MoversTest, RocketBurstsOnTheWall) {
    Enter("Rocket");
    Named("Rocket").SetActive(true);
    RunSeconds(2);
    // The rocket must be gone from the stage, and the blast is found by the suffix that
    // instantiating adds to a name.
    EXPECT_FALSE(cast->FindChild("Rocket"));
    EXPECT_NEAR(engine::SceneObject::Find("Blast(Clone)")->Position().z, 9.3, 0.8);
}

TEST_F(MoversTest, SkeetRoundsOpenStationsAndCountDown) {
    Enter("Skeet");
    Say("showSkeet");
    EXPECT_TRUE(Named("First").IsActiveSelf());
    EXPECT_FALSE(Named("Second").IsActiveSelf());
    const auto slider = *engine::FieldAddress<engine::Ref<engine::SceneObject>>(*mission->GetHUD(), "_zoomSlider");
    EXPECT_TRUE(slider->IsActiveSelf());
    The<OlympicEventManager>("Mission").RoundEnded();
    EXPECT_FALSE(slider->IsActiveSelf());
    // Counted from the end of the round: the shoot button goes after one second and the lamps
    // appear one second later.
    EXPECT_NEAR(SecondsUntil([this] { return !mission->GetHUD()->ShootButtonEnabled(); }), 1, 0.06);
    OlympicLights& lights = *mission->GetOlympicLights();
    EXPECT_NEAR(SecondsUntil([&] { return lights.Object().IsActiveSelf(); }), 1, 0.06);
    // Each of the three lamps shows one of its looks, named by the child that is active.
    const auto looks = [&] {
        // One word per lamp, with the underscore of the field name skipped, so three dark lamps
        // read "off off off ".
        std::string seen;
        for (const auto& lamp : *engine::FieldAddress<std::vector<engine::Ref<LightControl>>>(lights, "_lights"))
            for (const char* look : {"_off", "_red", "_green"})
                if ((*engine::FieldAddress<engine::Ref<engine::SceneObject>>(*lamp, look))->IsActiveSelf())
                    seen += std::string(look + 1) + " ";
        return seen;
    };
    std::vector<std::string> sequence;
    for (int second = 0; second < 4; ++second) {
        // The first half second puts the samples at 0.5, 1.5, 2.5 and 3.5, midway between the
        // changes of the lamps. The start signal then follows half a second after the last sample,
        // at 4 seconds.
        RunSeconds(second == 0 ? 0.5 : 1);
        sequence.push_back(looks());
    }
    EXPECT_THAT(sequence, testing::ElementsAre("off off off ", "red off off ", "red red off ", "green green green "));
    EXPECT_NEAR(SecondsUntil("StartDelay"), 0.5, 0.1);
    EXPECT_FALSE(lights.Object().IsActiveSelf());
    // Two requests in a row must each bring their own throw.
    Say("showSkeet");
    Say("showSkeet");
    EXPECT_EQ(Heard("throwSkeet"), 2);
}

TEST_F(MoversTest, MaterialsFadeAnimateAndArePutBack) {
    Enter("Looks");
    // Looks up the renderer's material on each call, so it also sees one that has been exchanged
    // since.
    const auto materialOf = [this](std::string_view name) { return The<engine::MeshRenderer>(name).SharedMaterial(); };
    The<BillBoardSprite>("Sprite").SetCurrentFrame(5);
    RunSeconds(0.45);
    EXPECT_NEAR(materialOf("Ghost")->GetColor().a, 0.25, 0.03);
    EXPECT_EQ(materialOf("Sprite")->GetTextureOffset(), engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(materialOf("Poster")->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(Named("Choice").ChildCount(), 1);
    EXPECT_EQ(Named("Choice").Child(0).Name(), "Near");

    // Destroying the changer has to undo its work: the poster's value of 0.5 goes back to 0.
    engine::Destroy(&Named("Changer"));
    // Disabling starts the fade out; the object stays active until the fade has ended, about half
    // a second later.
    The<AlphaAnimator>("Ghost").Disable();
    EXPECT_NEAR(SecondsUntil([this] { return !Named("Ghost").IsActiveSelf(); }), 0.5, 0.06);
    // Gone at the end of its fade, it keeps the fade's last look rather than its own.
    EXPECT_LT(materialOf("Ghost")->GetColor().a, 0.1);
    EXPECT_EQ(materialOf("Poster")->GetFloat("_Alpha"), 0);
}

class BuildingToolsTest : public EngineTest {
protected:
    /// On an object that never wakes.
    template <class Tool>
    static Tool& Edit() {
        const auto object = engine::SceneObject::Create("Tool");
        // Must come before the components are added, or they would wake as they are attached. The
        // renderer goes on before the tool because some tools put their mesh on it.
        object->SetActive(false);
        object->AddComponent<engine::MeshRenderer>();
        return *object->AddComponent<Tool>();
    }
};

TEST_F(BuildingToolsTest, NodeChainGrowsSplitsAndReloadsByName) {
    const auto path = Make<Mission::FlyPath>();
    path->GeneratePath();
    path->AddLast()->SetSpeedMultiplier(3);
    // Goes in before the last node but gets the next free number as its name. Its speed multiplier
    // of 2 is halfway between 1 and the 3 just given to the last node.
    const auto middle = path->AddAfterNode(path->Nodes()[1]);
    EXPECT_EQ(path->Nodes().back()->Object().Position(), engine::Vector3(0, 0, 10));
    EXPECT_EQ(middle->Object().Name(), "Node3");
    EXPECT_FLOAT_EQ(middle->SpeedMultiplier(), 2);

    // The new name leaves a gap in the numbering. Reloading looks nodes up by number, so it
    // reports a missing child at 3, yet the list keeps its four entries.
    middle->Object().SetName("Node7");
    path->ReloadNodes();
    EXPECT_TRUE(Logged("Null child at count: 3"));
    EXPECT_EQ(path->Nodes().size(), 4u);

    ModelSpline& curve = Edit<ModelSpline>();
    curve.GeneratePath();
    EXPECT_NEAR(curve.CalculateTotalDistance(), 5, 1e-4);
}

TEST_F(BuildingToolsTest, SplineStopsShortOfItsLastPoint) {
    Spline& spline = Edit<Spline>();
    spline.controlPoints = {{0, 0, 0}, {2, 0, 0}};
    spline.step = 0.5f;
    // The fields were written directly, so the flag has to be set by hand for the rebuild to take
    // place.
    spline.dirty = true;
    spline.RebuildIfDirty();
    // Steps of 0.5 give points at 0, 0.5, 1 and 1.5, and the end at 2 is left out. Four points
    // make three sections of two triangles, hence 18 indices, and two tangents per point, one for
    // each side of the strip.
    EXPECT_EQ(spline.points.back(), engine::Vector3(1.5f, 0, 0));
    EXPECT_EQ(spline.GetComponent<engine::MeshRenderer>()->GetMesh()->indices.size(), 18u);
    EXPECT_EQ(spline.triangles.size(), 18u);
    ASSERT_EQ(spline.tangents.size(), 2 * spline.points.size());
    for (const engine::Vector4& tangent : spline.tangents) EXPECT_EQ(tangent, engine::Vector4(1, 0, 0, 0));
}

TEST_F(BuildingToolsTest, BlockFacesCoverTheirBoxAndLookOutwards) {
    MeshBlock& block = Edit<MeshBlock>();
    *engine::FieldAddress<MeshBlock::Division>(block, "_divisions") = {2, 1, 3};
    *engine::FieldAddress<engine::Vector3>(block, "_size") = {4, 2, 6};
    block.UpdateMesh();
    const engine::Mesh& mesh = *block.GetComponent<engine::MeshRenderer>()->GetMesh();
    // Two faces each of 2 × 1, 1 × 3 and 2 × 3 cells make 22 cells, with 6 indices each: 132.
    ASSERT_EQ(mesh.indices.size(), 132u);
    EXPECT_EQ(mesh.GetBounds().Min(), engine::Vector3(0));
    EXPECT_EQ(mesh.GetBounds().Max(), engine::Vector3(4, 2, 6));
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
        // The block is convex, so a triangle wound to face outwards has a normal that points the
        // same way as the line from the centre to its corner.
        EXPECT_GT(engine::Dot(engine::Cross(corner(1) - corner(0), corner(2) - corner(0)),
                              corner(0) - mesh.GetBounds().center),
                  0);
    }
}

TEST_F(BuildingToolsTest, RoadNodeCanBeBypassed) {
    const auto a = Make<NPCarPathNode>(), b = Make<NPCarPathNode>(), c = Make<NPCarPathNode>();
    a->AddNext(b);
    b->AddNext(c);
    // Joins a to c while b still knows both; disconnecting first would leave nothing to join.
    // Afterwards b has no way in and no way out, so it counts as both entry and end.
    b->ConnectThru();
    b->DisconnectAll();
    EXPECT_THAT(a->NextNodes(), testing::ElementsAre(c));
    EXPECT_TRUE(b->IsEntryNode() && b->IsEndNode());
    EXPECT_FALSE(c->IsEntryNode());

    // A node with no way in still lets go of the nodes after it.
    const auto entry = Make<NPCarPathNode>(), after = Make<NPCarPathNode>();
    entry->AddNext(after);
    entry->ConnectThru();
    EXPECT_TRUE(after->IsEntryNode());
}

TEST_F(BuildingToolsTest, EffectPoolDestroysTheOldest) {
    SimpleGameObjectPool& pool = Make<SimpleGameObjectPool>()->WithMaxObjects(1);
    const auto first = engine::SceneObject::Create("First"), second = engine::SceneObject::Create("Second");
    pool.AddObject(first);
    pool.AddObject(second);
    // The pool holds one object, so the second pushes out the first; the frame gives that removal
    // time to take effect.
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

using CityTrafficTest = EngineTest;

TEST_F(CityTrafficTest, NoCityEverJams) {
    for (const std::string city : {"Avelin", "Dunmara", "Norvask", "Lumen"}) {
        // Clears the routes of the city before, and the fixed seed below makes each city's traffic
        // repeatable.
        RestartWorld();
        MountContent();
        engine::Random::Seed(1);
        for (const auto& route : engine::Resources::LoadAll<engine::SceneObject>("Traffic/" + city))
            engine::Instantiate(route);
        RunSeconds(240);
        auto standing = engine::FindComponents<NPCarPathAgent>();
        // Without cars the check below would pass with nothing tested, so a city that loads too
        // few stops the test here.
        ASSERT_GT(standing.size(), 5u) << city;
        const auto drives = [](NPCarPathAgent* car) {
            return engine::Length(car->GetComponent<engine::RigidBody>()->Velocity()) > 4;
        };
        // Cars drop off the list as soon as they are seen driving faster than 4, so they needn't
        // all move at the same moment. The message is built only on failure, when the list still
        // holds a car to describe.
        EXPECT_TRUE(RunUntil([&] { return std::erase_if(standing, drives), standing.empty(); }, 15))
            << city << " " << standing.front()->Describe();
    }
}

/// A flier whose nodes are its children, as the stage library lays them out: its first node faces the second.
class FlightStartTest : public EngineTest {
protected:
    FlightStartTest() { Make<EventManager>(); }

    Mission::FlyPath& Flier() {
        // The nodes are children of the body they steer and move along with it. The path therefore
        // has to keep the places they had at the start, or its end would run ahead of the flier.
        const auto flier = Spawn(R"({"name": "Flier", "components": [
            {"$type": "RigidBody", "useGravity": false},
            {"$type": "Mission.FlyPath", "_moveSpeed": 10, "controlPoints": ["./Node1", "./Node2"]}],
          "children": [
            {"name": "Node1", "rotation": [0, 90, 0], "components": [{"$type": "Mission.PathNode", "_path": ".."}]},
            {"name": "Node2", "position": [10, 0, 0], "components": [{"$type": "Mission.PathNode", "_path": ".."}]}]})");
        return *flier->GetComponent<Mission::FlyPath>();
    }
};

TEST_F(FlightStartTest, APathStartedBeforeOrAfterItsFirstFrameFliesBetweenItsNodesAsTheyWere) {
    for (const bool reverse : {false, true}) {
        for (const bool beforeFirstFrame : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "reverse " << reverse << ", before the first frame " << beforeFirstFrame);
            Mission::FlyPath& path = Flier();
            if (!beforeFirstFrame) RunFrames();
            if (reverse) path.PlayReverse(true);
            path.Enable();
            RunFrames();
            // Holds in reverse too: playing backwards changes the direction of flight but not the
            // order of the points.
            EXPECT_LT(engine::Distance(path.Points().back(), {10, 0, 0}), 1e-3);
            RunSeconds(3);
            EXPECT_LT(
                engine::Distance(path.Object().Position(), reverse ? engine::Vector3() : engine::Vector3(10, 0, 0)),
                0.05);
            engine::DestroyNow(&path.Object());
        }
    }
}

using CameraViewTest = EngineTest;

TEST_F(CameraViewTest, AWindowOfAnotherShapeKeepsTheViewAcrossAndAnUnchangedTargetLeavesTheCameraAlone) {
    // Set before the camera is spawned, because the view to be kept across is worked out from the
    // window's shape at that time.
    engine::Screen::SetSize(1280, 720);
    const auto object = Spawn(R"({"name": "Eye", "components": [{"$type": "Camera", "fieldOfView": 40},
                                                                 {"$type": "CameraHorizontal"}]})");
    engine::Camera& camera = *object->GetComponent<engine::Camera>();
    CameraHorizontal& keeper = *object->GetComponent<CameraHorizontal>();
    RunFrames();
    const float across = keeper.FieldOfView();
    // 2 atan(tan(20°) × 16/9), worked out apart from the code.
    EXPECT_NEAR(across, 65.8104, 1e-3);
    EXPECT_NEAR(camera.FieldOfView(), 40, 1e-3);

    // 2 atan(tan(65.81° / 2) / (4/3)).
    engine::Screen::SetSize(800, 600);
    RunFrames();
    EXPECT_NEAR(camera.FieldOfView(), 51.7740, 1e-3);
    EXPECT_NEAR(engine::WidenedFieldOfView(camera.FieldOfView(), camera.Aspect()), across, 1e-3);

    // Changed behind the keeper's back. Giving the keeper the target it already has must not make
    // it write to the camera again, so the 20 stays.
    camera.SetFieldOfView(20);
    keeper.SetFieldOfView(across);
    RunFrames();
    EXPECT_EQ(camera.FieldOfView(), 20);
    // A new target is applied: 2 atan(tan(45°) / (4/3)) = 2 atan(0.75), about 73.74 degrees.
    keeper.SetFieldOfView(90);
    RunFrames();
    EXPECT_NEAR(camera.FieldOfView(), 73.7398, 1e-3);
    EXPECT_NEAR(engine::WidenedFieldOfView(camera.FieldOfView(), camera.Aspect()), 90, 1e-3);
}
