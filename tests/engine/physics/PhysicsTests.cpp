/*
 * Plays small scenes through the physics engine: a test places colliders and bodies, gives them a
 * push or a speed, runs frames, and checks poses, speeds, ray hits or logged contacts. Grounds
 * have their top at height 0, so resting heights follow from the size of a shape. Some tests lay
 * out many items at once and gather their faults into one message. Others go through cases one by
 * one and destroy what they made, running a frame before the next case starts.
 */
#include <random>

#include "engine/animation/Animator.h"
#include "engine/assets/Mesh.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Keeps beginnings and ends by name and in order, so that a test can compare the whole list and
// notice a doubled report. Stays come again and again while a touch lasts, so they are merely
// counted.
struct TouchLog : Component, ContactListener {
    void OnContactBegin(const Contact& contact) override { log.push_back("begin " + contact.OtherObject().Name()); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Ref<Collider> other) override { log.push_back("enter " + other->Object().Name()); }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    // The other collider may already be destroyed when the exit is reported, and the line then
    // ends after the space.
    void OnTriggerExit(Ref<Collider> other) override { log.push_back("exit " + (other ? other->Object().Name() : "")); }

    std::vector<std::string> log;
    int stays = 0;
};

}  // namespace

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    static Ref<Shape> Place(std::string name, Vector3 position, Vector3 scale = Vector3(1)) {
        // An unscaled box or sphere is 1 across, so the scale is the size in metres: 0.3 makes a
        // sphere with a radius of 0.15.
        const Ref<Shape> collider = Make<Shape>(std::move(name));
        collider->Object().SetLocalPose(position, {}, scale);
        return collider;
    }
    // A metre thick with its centre at -0.5, so the top lies at 0. It reaches 50 m from the origin
    // each way.
    static Ref<BoxCollider> Floor() { return Place<BoxCollider>("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
    static Ref<RigidBody> Ball(Vector3 position, bool gravity) {
        const Ref<RigidBody> body = Place<SphereCollider>("Ball", position)->Object().AddComponent<RigidBody>();
        body->SetUseGravity(gravity);
        return body;
    }
    /// A collider that is the hull of a box's corners, from `low` to `high` in its object's axes.
    static Ref<MeshCollider> HullOfBox(std::string name, Vector3 low, Vector3 high) {
        Geometry corners;
        // The bits of the number choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner
        // 5 has the high x, the low y and the high z.
        for (int i = 0; i < 8; ++i)
            corners.positions.emplace_back(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
        // Two triangles for each of the six sides, by the numbering above. Changing the order of
        // the corners would break them.
        corners.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                           2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        const Ref<MeshCollider> hull = Make<MeshCollider>(name);
        hull->SetMesh(Mesh::Create(name, std::move(corners)).Get());
        return hull;
    }
    /// Sheets of triangles side by side on the ground, each that long, as a city's ground is made.
    void LayTiles(int tiles, float tile) {
        // The number gives column and row, and half a tile is added because a quad lies about its
        // centre. With 4 tiles of 5 m, tile 5 is in column 1 and row 1, centred at (7.5, 7.5), and
        // the whole covers 0 to 20.
        for (int i = 0; i < tiles * tiles; ++i) {
            Spawn(fmt::format(R"({{"position": [{}, 0, {}], "rotation": [90, 0, 0], "scale": [{}, {}, 1],
                "components": [{{"$type": "MeshCollider", "mesh": {{"$type": "Mesh", "shape": "Quad"}}}}]}})",
                              (static_cast<float>(i % tiles) + 0.5f) * tile,
                              (static_cast<float>(i / tiles) + 0.5f) * tile, tile, tile));
        }
    }
};

TEST_F(PhysicsTest, RaysAreExactToAMillimetreAtSnipingRange) {
    const Ref<Collider> shapes[] = {Place<SphereCollider>("Sphere", {}), Place<BoxCollider>("Box", {}),
                                    Place<CapsuleCollider>("Capsule", {})};
    // A slanted view keeps the rays off the axes, where errors of rounding would not show.
    const Quaternion view = FromEuler(0, 37, 0);
    for (const Ref<Collider>& shape : shapes) {
        SCOPED_TRACE(shape->Object().Name());
        shape->Object().SetLocalPose(view * Vector3(0, 0, 500), view, Vector3(0.3f));
        // Aims `aside` metres to the right near the target. The shapes reach 0.15 from their
        // middle, so 0.149 must hit and 0.151 must miss, and the hit lies at 500 - 0.15 = 499.85.
        const auto shoot = [&](float aside) {
            return Physics::Raycast(Ray({}, view * Vector3(aside, 0, 499.9f)), 6000);
        };
        EXPECT_NEAR(shoot(0).value().distance, 499.85f, 0.001f);
        EXPECT_LT(Angle(shoot(0)->normal, view * -Forward), 1);
        EXPECT_TRUE(shoot(0.149f));
        EXPECT_FALSE(shoot(0.151f));
        EXPECT_FALSE(Physics::Raycast(Ray(shape->Object().Position(), Up))) << "from inside";
        // The next shape stands on the same spot, so this one must stop catching rays.
        shape->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, RaysHonourOrderLayersAndReachAndNameTheBody) {
    Place<BoxCollider>("Far", {0, 0, 30})->Object().SetLayer(31);
    const Ref<BoxCollider> near = Place<BoxCollider>("Near", {0, 0, 10});
    // As a child of the body the box becomes one of its parts: the hit still gives the box as its
    // collider, but names the body's object.
    near->Object().SetParent(&Make<RigidBody>("Owner")->Object());

    const std::vector<RayHit> hits = Physics::RaycastAll(Ray({}, Forward));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].Object().Name(), "Owner");
    // Layer 31 is the top bit of the mask, hence the unsigned 1.
    EXPECT_EQ(Physics::Raycast(Ray({}, Forward), Infinity, 1u << 31).value().Object().Name(), "Far");
    // The near box starts at 9.5, so a line that ends at 9.4 falls short of it.
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 9.4f}));

    // No frame runs between this move and the ray, so the query itself has to take up the new pose
    // of a parent.
    near->Object().Parent()->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::Raycast(Ray({}, Forward)).value().Object().Name(), "Far");
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
    // For a push of 10, a mass of 4 and a step of 0.02 s: force gives 10 / 4 * 0.02, acceleration
    // 10 * 0.02, impulse 10 / 4, and a change of velocity the full 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        const auto body =
            Spawn(R"({"rotation": [0, 90, 0], "components": [{"$type": "RigidBody", "mass": 4, "useGravity": false}]})")
                ->GetComponent<RigidBody>();
        // The body is turned 90 degrees about y, so its own forward is the world's x, where the
        // speed is read. Without gravity that speed stays as it was given.
        body->AddRelativeForce({0, 0, 10}, mode);
        RunFrames(2);
        EXPECT_NEAR(body->Velocity().x, speed, 1e-4) << EnumName(mode);
    }
}

TEST_F(PhysicsTest, BodyFallsRestsAndReportsItsContact) {
    Floor();
    const Ref<RigidBody> ball = Ball({0, 3, 0}, true);
    const Ref<TouchLog> touches = ball->Object().AddComponent<TouchLog>();
    // A kinematic body ignores gravity and must hang at 3 until it is released.
    ball->SetKinematic(true);
    RunSeconds(0.5);
    EXPECT_EQ(ball->Object().Position().y, 3);

    ball->SetKinematic(false);
    RunSeconds(4);
    EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.02);
    EXPECT_TRUE(ball->IsSleeping());
    // One beginning for the whole rest: neither settling nor falling asleep may report the touch
    // again.
    EXPECT_THAT(touches->log, ElementsAre("begin Floor"));
    EXPECT_GT(touches->stays, 10);

    // The floor ends at x = 50. The body was asleep, so the move has to wake it, or it would stay
    // in the air.
    ball->Object().SetPosition({200, 3, 0});
    RunSeconds(1);
    EXPECT_LT(ball->Object().Position().y, -1);
}

TEST_F(PhysicsTest, MoreBodiesTouchingThanThePoolsHoldAllRest) {
    Floor();
    std::vector<Ref<RigidBody>> balls;
    // Each touches the floor and the balls beside it: far more contacts than the pools set aside.
    for (int x = 0; x < 24; ++x) {
        // 576 balls of diameter 1 stand 0.99 apart, so neighbours overlap by a centimetre and
        // touch from the first step. If contacts beyond the pools were dropped, some balls would
        // sink into the floor.
        for (int z = 0; z < 24; ++z) balls.push_back(Ball({x * 0.99f - 12, 0.5f, z * 0.99f - 12}, true));
    }
    RunSeconds(2);
    for (const Ref<RigidBody>& ball : balls) EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.05);
}

TEST_F(PhysicsTest, ConstraintsHoldAndMotionIsShownEvenlyBetweenSteps) {
    const Ref<RigidBody> ball = Ball({}, true);
    // The first three flags hold the position and the others the rotation, by axis: height is held
    // against gravity, and of the torque about all three axes only the turn about y may remain.
    ball->SetConstraints({false, true, false}, {true, false, true});
    ball->SetVelocity({4, 0, 0});
    ball->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    RunFrames(2);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = ball->Object().Position().x;
        RunFrames();
        // Physics moves in steps, but what is shown must advance by the same amount each frame.
        // Showing the latest step as it is would let some frames stand still and others jump when
        // their lengths differ.
        EXPECT_NEAR(ball->Object().Position().x - before, 4 * FrameSeconds, 1e-3);
    }
    EXPECT_EQ(ball->Object().Position().y, 0);
    EXPECT_LT(Angle(ball->Object().Up(), Up), 0.1);
    EXPECT_GT(ball->Object().EulerAngles().y, 5);
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsPassThroughEachOther) {
    const Ref<BoxCollider> floor = Floor();
    const Ref<RigidBody> byLayer = Ball({0, 1, 0}, true), byPair = Ball({3, 1, 0}, true), solid = Ball({6, 1, 0}, true);
    byLayer->Object().SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    // Names two colliders, so the third ball, which shares its layer with this one, is still
    // stopped by the floor.
    Physics::IgnoreCollision(*byPair->GetComponent<Collider>(), *floor);
    RunSeconds(1);
    // A free fall of 1 s covers about 4.9 m, well past -2, while the solid ball rests at 0.5.
    EXPECT_LT(byLayer->Object().Position().y, -2);
    EXPECT_LT(byPair->Object().Position().y, -2);
    EXPECT_GT(solid->Object().Position().y, 0.4);
}

TEST_F(PhysicsTest, TriggerReportsEntryStayAndEveryKindOfExit) {
    const Ref<BoxCollider> gate = Place<BoxCollider>("Gate", {3, 0, 0});
    gate->SetTrigger(true);
    const Ref<TouchLog> touches = gate->Object().AddComponent<TouchLog>();
    const Ref<RigidBody> ball = Ball({}, false);
    ball->SetVelocity({4, 0, 0});
    RunSeconds(1.5);
    EXPECT_THAT(touches->log, ElementsAre("enter Ball", "exit Ball"));
    // The gate spans 2.5 to 3.5 and the ball has a radius of 0.5, so they overlap while its centre
    // goes from 2 to 4. At 4 m/s that takes 0.5 s, or 25 steps of 0.02 s.
    EXPECT_NEAR(touches->stays, 25, 2);
    // A trigger reports the ball but must not slow it.
    EXPECT_FLOAT_EQ(ball->Velocity().x, 4);

    touches->log.clear();
    ball->SetKinematic(true);
    ball->Object().SetPosition({3, 0, 0});
    RunFrames(2);
    // Destroyed inside the gate, the ball never moves out of it. The exit has to be reported all
    // the same, with no collider to name.
    Destroy(&ball->Object());
    RunFrames(3);
    EXPECT_THAT(touches->log, ElementsAre("enter Ball", "exit "));
}

TEST_F(PhysicsTest, ColliderTakenOutOfABodyAndGivenItsOwnFallsAlone) {
    Floor();
    const Ref<RigidBody> carrier = Ball({0, 5, 0}, false);
    const Ref<BoxCollider> hat = Place<BoxCollider>("Hat", {2, 5, 0});
    hat->Object().SetParent(&carrier->Object());
    // These frames make the hat a part of the carrier before it is taken out, so that the change
    // from one body to another is what is tested.
    RunFrames(2);
    hat->Object().SetParent(nullptr);
    hat->Object().AddComponent<RigidBody>();
    RunSeconds(2);
    EXPECT_NEAR(hat->Object().Position().y, 0.5, 0.05);
    // The carrier has no gravity, so it moves only if the hat is still tied to it.
    EXPECT_NEAR(Distance(carrier->Object().Position(), {0, 5, 0}), 0, 1e-4);
}

TEST_F(PhysicsTest, ScaledMeshStopsRaysFromOutsideAndBodies) {
    Spawn(R"({"position": [0, -1, 500], "scale": [20, 2, 20],
              "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Cube"}}]})");
    const RayHit hit = Physics::Raycast(Ray({0, -1, 0}, Forward), 6000).value();
    // The cube is 20 deep around z = 500, so its front lies at 490.
    EXPECT_NEAR(hit.distance, 490, 0.001);
    EXPECT_LT(Angle(hit.normal, -Forward), 0.1);
    // A ray that starts in the middle meets the triangles from behind and must pass through them.
    EXPECT_FALSE(Physics::Raycast(Ray({0, -1, 500}, Forward)));

    const Ref<RigidBody> ball = Ball({3, 2, 502}, true);
    RunSeconds(2);
    EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.05);
}

TEST_F(PhysicsTest, AMovedHitZoneIsWhereItIsForEveryRayThatWantsIt) {
    constexpr int ZoneLayer = 15;
    constexpr int OtherLayer = 20;
    const Ref<RigidBody> walker = Make<RigidBody>("Walker");
    walker->SetUseGravity(false);
    SceneObject& model = Make<Animator>("Model")->Object();
    model.SetParent(&walker->Object());
    const Ref<SphereCollider> head = Place<SphereCollider>("Head", {0, 0, 10}, Vector3(0.3f));
    head->Object().SetParent(&model);
    head->Object().SetLayer(ZoneLayer);
    Floor();
    RunFrames();

    const auto headAt = [](float x, int layer) {
        const auto hit = Physics::Raycast(Ray({x, 0, 0}, Forward), Infinity, LayerMask{1} << layer);
        return hit && hit->collider->Object().Name() == "Head";
    };
    // Asks for layer 0 alone. Such a ray goes ahead of the one for the head, so poses brought up
    // to date for one layer must not pass as up to date for the others.
    const auto lookAtTheGround = [] { Physics::Raycast(Ray({0, 5, 0}, -Up), Infinity, 1); };
    // No frame runs within this loop, so the second round also checks that a collider moved twice
    // in one frame is found anew.
    for (const float x : {2.0f, 4.0f}) {
        head->Object().SetPosition({x, 0, 10});
        lookAtTheGround();
        EXPECT_TRUE(headAt(x, ZoneLayer)) << x;
        // Two metres back is where the head stood before, and nothing may be left there.
        EXPECT_FALSE(headAt(x - 2, ZoneLayer)) << x;
    }

    // A layer is taken afresh in the next frame.
    head->Object().SetPosition({6, 0, 10});
    lookAtTheGround();
    head->Object().SetLayer(OtherLayer);
    RunFrames();
    lookAtTheGround();
    EXPECT_TRUE(headAt(6, OtherLayer));
}

TEST_F(PhysicsTest, BoxesThrownSpinningOntoAMeshComeToRestOnIt) {
    Spawn(R"({"position": [0, -1, 0], "scale": [300, 2, 300],
              "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Cube"}}]})");
    // A phone, a cup, a briefcase and a bag, as dropped by someone shot, and a crate.
    const Vector3 sizes[] = {
        {0.04f, 0.08f, 0.14f}, {0.08f, 0.12f, 0.08f}, {0.12f, 0.46f, 0.36f}, {0.28f, 0.56f, 0.3f}, {0.3f, 0.5f, 0.3f}};
    std::vector<Ref<BoxCollider>> boxes;
    for (int i = 0; i < 5; ++i) {
        for (const Vector3& away : {Vector3(1, 0.3f, 0), Vector3(0, 0.7f, -0.7f), Vector3(-0.6f, 0.1f, 0.8f)}) {
            // Each size has its own column 3 m from the next, and z grows with the number of boxes
            // so far. No two land on each other, so a wrong height comes from the ground alone.
            const Ref<BoxCollider> box = Place<BoxCollider>("Item", {i * 3.0f, 1.4f, boxes.size() * 2.0f});
            box->SetSize(sizes[i]);
            const Ref<RigidBody> body = box->Object().AddComponent<RigidBody>();
            body->AddTorque(Normalized(away) * 3.0f, ForceMode::VelocityChange);
            body->AddForce(Normalized(away), ForceMode::VelocityChange);
            boxes.push_back(box);
        }
    }
    RunSeconds(4);
    for (const Ref<BoxCollider>& box : boxes) {
        SCOPED_TRACE(testing::PrintToString(box->GetBounds().Size()));
        // The bounds are those of the turned box, so their lowest point is its lowest corner,
        // whichever side it came to lie on.
        EXPECT_NEAR(box->GetBounds().Min().y, 0, 0.01);
    }
}

namespace {

/// The boxes that the things people carry land on: size, and centre from where the hand holds them.
struct Carried {
    const char* name;
    Vector3 size;
    Vector3 center;
};
// Two tests further down take the phone as entry 0, so it has to stay first.
constexpr Carried CarriedThings[] = {
    {"phone", {0.04f, 0.08f, 0.14f}, {}},
    {"cup", {0.08f, 0.12f, 0.08f}, {}},
    {"pistol", {0.05f, 0.14f, 0.2f}, {0, 0.03f, 0.07f}},
    {"handbag", {0.12f, 0.28f, 0.3f}, {0, 0, 0.22f}},
    {"briefcase", {0.12f, 0.46f, 0.36f}, {0, 0, 0.22f}},
    {"duffel", {0.28f, 0.56f, 0.3f}, {0, 0, 0.28f}},
    {"rifle", {0.06f, 0.2f, 0.85f}, {0, 0.04f, 0.18f}},
    {"crate", {0.3f, 0.5f, 0.3f}, {}},
};

// The direction is brought to length 1 where it is used, so its own length doesn't matter. Speed
// and spin are set apart from it, with the spin about the same axis as the flight.
struct Throw {
    Vector3 away;
    float speed;
    float spin;
};
/// Dropped by someone shot, and flung from higher up, spinning harder than the spin limit lets it.
constexpr Throw Throws[] = {
    {{1, 0.3f, 0}, 1, 3}, {{0, 0.7f, -0.7f}, 1.5f, 3}, {{-0.6f, 0.1f, 0.8f}, 1, 3}, {{0.3f, -1, 0.2f}, 5, 12}};

/// A box let go over ground whose top is at height 0, and how it was let go.
struct Dropped {
    Ref<BoxCollider> box;
    std::string what;
};

/// Each must have come to rest with its lowest point within a centimetre of the ground, neither in it nor above it.
void ExpectFlushWithTheGround(const std::vector<Dropped>& items) {
    std::vector<std::string> faults;
    for (const Dropped& item : items) {
        const float lowest = item.box->GetBounds().Min().y;
        // The size of the error counts, not its sign: a box that hangs 2 cm above the ground is as
        // wrong as one 2 cm inside it.
        if (std::abs(lowest) > 0.01f) faults.push_back(fmt::format("{} ends at {:.3f}", item.what, lowest));
    }
    EXPECT_EQ(faults.size(), 0u) << "of " << items.size() << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

/// The lowest that a box's lowest point came after each step of the simulation, on its way down and at rest.
struct Deepest : Component {
    void OnPhysicsStep() override { lowest = std::min(lowest, box->GetBounds().Min().y); }

    // Has to be set right after the component is added, since the first step already reads it.
    Ref<BoxCollider> box;
    // Starts at infinity so that the height after the first step replaces it.
    float lowest = Infinity;
};

/// None may have been more than a centimetre in the ground at any step.
void ExpectNeverInTheGround(const std::vector<Dropped>& items) {
    std::vector<std::string> faults;
    for (const Dropped& item : items) {
        const float lowest = item.box->GetComponent<Deepest>()->lowest;
        // One-sided, unlike the check at rest: a box in flight is rightly above the ground.
        if (lowest < -0.01f) faults.push_back(fmt::format("{} came to {:.3f}", item.what, lowest));
    }
    EXPECT_EQ(faults.size(), 0u) << "of " << items.size() << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace

TEST_F(PhysicsTest, ThingsPeopleCarryThrownAtAnyTurnComeToRestOnMeshAndBoxGround) {
    // Turns about each axis, and two about all three.
    std::vector<Vector3> turns = {{}, {17, 41, 73}, {80, 200, 135}};
    for (int axis = 0; axis < 3; ++axis) {
        // Adds a turn of zero and then sets one of its angles: nine turns about a single axis,
        // twelve with the three above.
        for (const float degrees : {30.0f, 45.0f, 90.0f}) turns.push_back(Vector3(0)), turns.back()[axis] = degrees;
    }
    const char* const grounds[] = {"box", "closed mesh", "sheets of triangles"};
    constexpr int Row = 24;
    // 8 things, 12 turns and 4 throws make 384 boxes on each ground, in 16 rows of 24. Across is
    // 64, so columns end at 60 and rows at 40, inside the edge. The grounds stand 80 apart, which
    // leaves a gap of 16.
    constexpr float Spacing = 2.5f, Across = Row * Spacing + 4, Apart = Across + 16;
    for (int ground = 0; ground < 3; ++ground) {
        const Vector3 middle(ground * Apart, -1, Across / 2);
        if (ground == 0) Place<BoxCollider>("Ground", middle, {Across, 2, Across});
        if (ground == 1) {
            Spawn(fmt::format(R"({{"position": [{}, -1, {}], "scale": [{}, 2, {}], "components": [{{"$type":
                "MeshCollider", "mesh": {{"$type": "Mesh", "shape": "Cube"}}}}]}})",
                              middle.x, middle.z, Across, Across));
        }
        // As a city's ground is made: sheets of triangles some 20 m long.
        constexpr int Tiles = 4;
        constexpr float Tile = Across / Tiles;
        // The first part of the condition keeps tiles off the other two grounds.
        for (int tile = 0; ground == 2 && tile < Tiles * Tiles; ++tile) {
            Spawn(fmt::format(R"({{"position": [{}, 0, {}], "rotation": [90, 0, 0], "scale": [{}, {}, 1],
                "components": [{{"$type": "MeshCollider", "mesh": {{"$type": "Mesh", "shape": "Quad"}}}}]}})",
                              middle.x + (static_cast<float>(tile % Tiles) + 0.5f) * Tile - Across / 2,
                              (static_cast<float>(tile / Tiles) + 0.5f) * Tile, Tile, Tile));
        }
    }
    std::vector<Dropped> items;
    for (int ground = 0; ground < 3; ++ground) {
        // Counted afresh for each ground, so a box lies at the same place on all three. Spot 25 is
        // in column 1 and row 1, 5 m from both edges.
        int spot = 0;
        for (const Carried& thing : CarriedThings) {
            for (const Vector3& turn : turns) {
                for (const Throw& thrown : Throws) {
                    const Vector3 at(ground * Apart - Across / 2 + Spacing * static_cast<float>(1 + spot % Row), 1.4f,
                                     Spacing * static_cast<float>(1 + spot / Row));
                    ++spot;
                    const Ref<BoxCollider> box = Place<BoxCollider>("Item", at);
                    // Pose, size and centre are set before the body is added, so it starts out
                    // with its final shape.
                    box->Object().SetRotation(FromEuler(turn));
                    box->SetSize(thing.size);
                    box->SetCenter(thing.center);
                    const Ref<RigidBody> body = box->Object().AddComponent<RigidBody>();
                    body->AddTorque(Normalized(thrown.away) * thrown.spin, ForceMode::VelocityChange);
                    body->AddForce(Normalized(thrown.away) * thrown.speed, ForceMode::VelocityChange);
                    // The description carries the whole case, since the faults are printed long
                    // after these loops have ended.
                    items.push_back({box, fmt::format("{} turned ({}, {}, {}) thrown ({}, {}, {}) on {}", thing.name,
                                                      turn.x, turn.y, turn.z, thrown.away.x, thrown.away.y,
                                                      thrown.away.z, grounds[ground])});
                }
            }
        }
    }
    RunSeconds(5);
    ExpectFlushWithTheGround(items);
}

namespace {

/// Slides along x at its speed, moved in each physics step as a mover moves it.
struct Pusher : Component {
    void OnPhysicsStep() override {
        // At 2 m/s and a step of 0.02 s this is 4 cm. Moving by the step's own length keeps the
        // speed the same at any frame rate.
        Object().SetPosition(Object().Position() + Vector3(speed * Time::PhysicsDelta(), 0, 0));
    }
    float speed = 2;
};

}  // namespace

TEST_F(PhysicsTest, AKinematicBodyPushesAtItsOwnSpeedWhateverElseIsAwake) {
    Floor();
    // At 0.6 its underside is 0.1 above the floor, so it doesn't drag. Its front is at -1.5 and
    // the crate's back at -0.5, so it travels a metre before it pushes.
    const Ref<BoxCollider> pusher = Place<BoxCollider>("Pusher", {-2, 0.6f, 0});
    pusher->Object().AddComponent<RigidBody>()->SetKinematic(true);
    pusher->Object().AddComponent<Pusher>();
    const Ref<RigidBody> crate = Place<BoxCollider>("Crate", {0, 0.5f, 0})->Object().AddComponent<RigidBody>();
    // A phone spinning in the air far off, awake all along.
    const Ref<BoxCollider> phone = Place<BoxCollider>("Phone", {0, 5, 50});
    phone->SetSize(CarriedThings[0].size);
    const Ref<RigidBody> spinning = phone->Object().AddComponent<RigidBody>();
    spinning->SetUseGravity(false);
    spinning->AddTorque({0, 3, 1}, ForceMode::VelocityChange);
    float fastest = 0;
    for (int frame = 0; frame < 80; ++frame) {
        RunFrames();
        fastest = std::max(fastest, Length(crate->Velocity()));
        // If the phone fell asleep, the crate would be the only awake body and the test would no
        // longer show what it is for.
        ASSERT_FALSE(spinning->IsSleeping());
    }
    // The crate has to take up the pusher's 2 m/s. Much less means that it was pressed out of the
    // overlap without being driven, much more that it was shot away.
    EXPECT_GT(fastest, 1.9f);
    EXPECT_LT(fastest, 2.6f);
    // In contact the centres are 1 m apart, so the crate may be at most half a metre ahead.
    EXPECT_LT(crate->Object().Position().x, pusher->Object().Position().x + 1.5f);
}

TEST_F(PhysicsTest, ATouchThatBeginsAndEndsWithinAStepIsReported) {
    Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "scale": [100, 1, 100],
              "components": [{"$type": "BoxCollider", "bounciness": 1}]})");
    const Ref<BoxCollider> thin = Place<BoxCollider>("Phone", {0, 5, 50});
    thin->SetSize(CarriedThings[0].size);
    const Ref<RigidBody> phone = thin->Object().AddComponent<RigidBody>();
    phone->SetUseGravity(false);
    phone->SetAngularVelocity({0, 3, 0});
    // Falling fast and bouncing straight back, each touches the floor for less than a step, at its own moment in it.
    std::vector<Ref<TouchLog>> touches;
    for (int i = 0; i < 8; ++i) {
        const Ref<RigidBody> ball = Spawn(fmt::format(R"({{"name": "Ball", "position": [{}, {}, 0],
            "components": [{{"$type": "SphereCollider", "bounciness": 1}}, {{"$type": "RigidBody", "useGravity": false}}]}})",
                                                      i * 3, 0.6 + 0.05 * i))
                                        ->GetComponent<RigidBody>();
        // 0.4 m per step. The balls start with 0.1 to 0.45 m below them, so the touch falls at a
        // different moment for each, and for the last ones in the second step.
        ball->SetVelocity({0, -20, 0});
        touches.push_back(ball->Object().AddComponent<TouchLog>());
    }
    RunFrames(4);
    for (const Ref<TouchLog>& log : touches) {
        EXPECT_THAT(log->log, ElementsAre("begin Floor")) << log->Object().Position().x;
        // All the balls start below 1, so being above it shows that they did turn back at the
        // floor.
        EXPECT_GT(log->Object().Position().y, 1);
    }
}

TEST_F(PhysicsTest, TheSpinLimitHoldsForSpinFromOutsideAndLeavesAContactsSpinWhole) {
    Floor();
    struct Case {
        const char* what;
        // Called again before each of the last 20 frames, so that the spin is pushed against its
        // limit over and over and not just once.
        std::function<void(RigidBody&)> give;
        bool rolling;
        float lowest, highest;
    };
    const Case cases[] = {
        {"set",
         [](RigidBody& body) {
             body.SetAngularVelocity({0, 20, 0});
         },
         false, 6.9f, 7.01f},
        {"added",
         [](RigidBody& body) {
             body.AddTorque({0, 20, 0}, ForceMode::VelocityChange);
         },
         false, 6.9f, 7.01f},
        {"added slowly",
         [](RigidBody& body) {
             body.AddTorque({0, 0, 100});
         },
         false, 6.9f, 7.01f},
        // A ball that rolls at 7 m/s turns at 14 rad/s, from its contact with the floor.
        {"rolling", [](RigidBody&) {}, true, 13, 15},
        {"rolling and twisted",
         [](RigidBody& body) {
             body.AddTorque({0, 1, 0});
         },
         true, 13, 15},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<RigidBody> ball = Ball({0, test.rolling ? 0.5f : 5, 0}, test.rolling);
        // A solid ball that starts sliding without spin ends up rolling at 5/7 of its speed: 10
        // becomes about 7.1 m/s, which at a radius of 0.5 is 14.3 rad/s.
        if (test.rolling) ball->SetVelocity({10, 0, 0});
        ball->SetUseGravity(test.rolling);
        // Gives the sliding ball time to take up its roll before the spin is measured.
        RunSeconds(1);
        for (int frame = 0; frame < 20; ++frame) {
            test.give(*ball);
            RunFrames();
        }
        // A ball in the air must be held at about 7 rad/s, while one on the floor must keep nearly
        // twice that. A limit applied after the contacts are solved would fail the rolling cases.
        EXPECT_GT(Length(ball->AngularVelocity()), test.lowest);
        EXPECT_LT(Length(ball->AngularVelocity()), test.highest);
        Destroy(&ball->Object());
        RunFrames();
    }
}

namespace {

/// A turn drawn evenly from all turns.
Quaternion AnyTurn(std::mt19937& dice) {
    std::uniform_real_distribution<float> unit(0, 1);
    // u shares the squared length between two pairs as u and 1 - u, so the result has length 1.
    // The square roots make the turns even, which three random angles would not be.
    const float u = unit(dice), v = unit(dice) * 2 * Pi, w = unit(dice) * 2 * Pi;
    return glm::normalize(Quaternion(std::sqrt(u) * std::cos(w), std::sqrt(1 - u) * std::sin(v),
                                     std::sqrt(1 - u) * std::cos(v), std::sqrt(u) * std::sin(w)));
}

}  // namespace

TEST_F(PhysicsTest, ThingsLetGoAtRandomComeToRestFlushOnSheetsOfTriangles) {
    constexpr int Row = 52;
    // Nine things of 300 drops each make 2700, which fill 52 rows of 52. The last stands at 182 on
    // ground 190 wide.
    constexpr float Spacing = 3.5f, Across = Row * Spacing + 8;
    constexpr int DropsPerThing = 300;
    constexpr int ItemLayer = 9;
    // The items pass through each other, so one that rolls into the next place can't hold it up
    // off the ground.
    Physics::IgnoreLayerCollision(ItemLayer, ItemLayer);
    LayTiles(9, Across / 9);
    std::vector<Carried> things(std::begin(CarriedThings), std::end(CarriedThings));
    // As thin as a phone's model: on triangles without volume it went through a third of the time.
    things.push_back({"thin phone", {0.011f, 0.075f, 0.15f}, {}});
    // The fixed seed repeats the same drops on each run, so a fault named by its number can be
    // found again. One more draw anywhere in the loop changes all the drops after it.
    std::mt19937 dice(45);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Dropped> items;
    int spot = 0;
    for (const Carried& thing : things) {
        for (int drop = 0; drop < DropsPerThing; ++drop, ++spot) {
            const Vector3 at(Spacing * static_cast<float>(1 + spot % Row), 0.8f + 0.8f * unit(dice),
                             Spacing * static_cast<float>(1 + spot / Row));
            const Ref<BoxCollider> box = Place<BoxCollider>("Item", at);
            box->Object().SetLayer(ItemLayer);
            box->Object().SetRotation(AnyTurn(dice));
            box->SetSize(thing.size);
            box->SetCenter(thing.center);
            // Added along with the body, so that the fall is watched from the first step.
            box->Object().AddComponent<Deepest>()->box = box;
            const Ref<RigidBody> body = box->Object().AddComponent<RigidBody>();
            // Let go as someone shot lets go: away from the body, never downwards, spun as fast as it is thrown.
            const float bearing = unit(dice) * 2 * Pi;
            // The height drawn lies between 0 and 1, so the direction is level or upwards.
            const Vector3 away = Normalized(Vector3(std::cos(bearing), unit(dice), std::sin(bearing)));
            const float speed = 0.5f + 2.5f * unit(dice);
            body->AddTorque(away * speed, ForceMode::VelocityChange);
            body->AddForce(away * speed, ForceMode::VelocityChange);
            items.push_back({box, fmt::format("{} #{} thrown at {:.2f} m/s", thing.name, drop, speed)});
        }
    }
    RunSeconds(5);
    ExpectFlushWithTheGround(items);
    // Needed beside the check at rest, since a box that sank in and was pushed out again ends
    // flush.
    ExpectNeverInTheGround(items);
}

TEST_F(PhysicsTest, ABodyRestsAndTurnsAboutWhereTheVolumeOfItsShapePutsItsMass) {
    // Ground as a city's, whose edge the bodies overhang: their mass lies over it, their origin or the middle of their
    // parts not.
    Spawn(R"({"position": [5.4, 0, 0], "rotation": [90, 0, 0], "scale": [10, 10, 1],
              "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Quad"}}]})");
    const auto hullOffItsOrigin = [] {
        // The hull spans 0.3 to 0.7 in x and the ground begins at 0.4. The middle of its volume,
        // 0.5, is over the ground, but its origin at 0 is not, and a mass placed there would tip
        // it over the edge.
        return HullOfBox("Hull", {0.3f, 0, -0.2f}, {0.7f, 0.4f, 0.2f})->Object().AddComponent<RigidBody>();
    };
    const auto blockAndBall = [] {
        const Ref<RigidBody> body = Make<RigidBody>("Block and ball");
        Place<BoxCollider>("Block", {0.5f, 0.2f, 0}, Vector3(0.4f))->Object().SetParent(&body->Object());
        // The block has about 120 times the ball's volume, so the mass lies near x = 0.49, over
        // the ground. Midway between the two parts would be -0.05, past the edge.
        Place<SphereCollider>("Ball", {-0.6f, 0.2f, 0}, Vector3(0.1f))->Object().SetParent(&body->Object());
        return body;
    };
    for (const auto& make : {std::function<Ref<RigidBody>()>(hullOffItsOrigin), std::function(blockAndBall)}) {
        const Ref<RigidBody> body = make();
        SCOPED_TRACE(body->Object().Name());
        RunSeconds(3);
        EXPECT_NEAR(body->Object().Position().y, 0, 0.01);
        EXPECT_LT(Angle(body->Object().Up(), Up), 2);
        Destroy(&body->Object());
        RunFrames();
    }

    // Spun where nothing pulls it, it turns about the middle of its volume, which stays where it was.
    const Ref<RigidBody> spun = hullOffItsOrigin();
    spun->SetUseGravity(false);
    spun->Object().SetPosition({0, 3, 0});
    spun->SetAngularVelocity({0, 3, 0});
    RunSeconds(1);
    // The same point of the hull in the world: halfway along each of its spans, carried along by
    // its pose. It starts at (0.5, 3.2, 0).
    const Vector3 middle = spun->Object().Position() + spun->Object().Rotation() * Vector3(0.5f, 0.2f, 0);
    // Without this a hull that never turned would pass the next check. 3 rad/s for a second is
    // about 170 degrees.
    EXPECT_GT(Angle(spun->Object().Forward(), Forward), 60) << "it turned";
    EXPECT_LT(Distance(middle, {0.5f, 3.2f, 0}), 0.002f);
}

TEST_F(PhysicsTest, AHullRestsFlushOnABoxOrACapsuleAsOnTheGround) {
    const std::function<Ref<Collider>()> grounds[] = {
        [] {
            return Place<BoxCollider>("Box", {0, -0.5f, 0}, {10, 1, 10});
        },
        [] {
            // Scaled to a radius of 1 and laid on its side with its centre at -1, so its highest
            // line is at 0 like the other grounds.
            const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>("Capsule", {0, -1, 0}, {2, 5, 2});
            capsule->Object().SetRotation(FromEuler(0, 0, 90));
            return capsule;
        },
        [this] {
            return Spawn(R"({"position": [0, 0, 0], "rotation": [90, 0, 0], "scale": [10, 10, 1],
                "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Quad"}}]})")
                ->GetComponent<Collider>();
        },
    };
    for (const auto& lay : grounds) {
        const Ref<Collider> ground = lay();
        SCOPED_TRACE(ground->Object().Name());
        // The hull's underside is at its origin, so at rest the object's own height must be 0 on
        // each ground.
        const Ref<MeshCollider> hull = HullOfBox("Hull", {-0.1f, 0, -0.1f}, {0.1f, 0.05f, 0.1f});
        hull->Object().SetPosition({0, 0.2f, 0});
        hull->Object().AddComponent<RigidBody>();
        RunSeconds(2);
        EXPECT_NEAR(hull->Object().Position().y, 0, 0.002);
        Destroy(&hull->Object());
        Destroy(&ground->Object());
        RunFrames();
    }
}

TEST_F(PhysicsTest, ABallRollsOnOverSheetsOfTrianglesWithoutHopping) {
    LayTiles(4, 5);
    struct Case {
        float radius, speed;
    };
    for (const Case& rolling : {Case{0.1f, 3}, Case{0.05f, 1.5f}, Case{0.3f, 4}}) {
        SCOPED_TRACE(testing::PrintToString(rolling.radius));
        const Ref<RigidBody> ball = Ball({0.5f, rolling.radius, 2.3f}, true);
        ball->Object().SetLocalScale(Vector3(2 * rolling.radius));
        ball->SetVelocity({rolling.speed, 0, 0});
        // Rolling at 3 m/s on a radius of 0.1 takes 30 rad/s, and motion along +x needs it about
        // -z. Spin set from outside is limited to about 7, so the contact has to supply the rest,
        // at some cost in speed.
        ball->SetAngularVelocity({0, 0, -rolling.speed / rolling.radius});
        float highest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            highest = std::max(highest, ball->Object().Position().y - rolling.radius);
        }
        // A second's roll over seams every five metres: it may slow as it settles, but it is never held back.
        EXPECT_LT(highest, 0.01f);
        // Even a ball without any spin keeps 5/7 of its speed once it rolls, about 0.71, so
        // falling under 0.6 means that a seam held it back.
        EXPECT_GT(ball->Object().Position().x - 0.5f, 0.6f * rolling.speed * 40 * FrameSeconds);
        Destroy(&ball->Object());
        RunFrames();
    }
}

TEST_F(PhysicsTest, ABallDroppedOntoTheGroundBouncesBackAsHighAsItsBouncinessSays) {
    // Bounciness 0.8 gives back 0.8 of the speed, so 0.64 of the height: a small ball, which the sweep against fast
    // falls catches, as well as a large one, on a box and on triangles.
    static constexpr float Drop = 2, Bounciness = 0.8f;
    const auto bounce = [this](const char* ground) {
        for (const float radius : {0.05f, 0.25f}) {
            SCOPED_TRACE(fmt::format("{} m ball on {}", radius, ground));
            const Ref<RigidBody> ball =
                Spawn(fmt::format(R"({{"name": "Ball", "position": [5, {}, 5], "scale": [{}, {}, {}],
                    "components": [{{"$type": "SphereCollider", "bounciness": {}}}, {{"$type": "RigidBody"}}]}})",
                                  radius + Drop, 2 * radius, 2 * radius, 2 * radius, Bounciness))
                    ->GetComponent<RigidBody>();
            bool rising = false;
            float highest = 0;
            for (int frame = 0; frame < 150; ++frame) {
                RunFrames();
                // The ball starts 2 m up, higher than it will bounce, so heights count only after
                // its speed has first turned upwards.
                rising = rising || ball->Velocity().y > 0;
                if (rising) highest = std::max(highest, ball->Object().Position().y - radius);
            }
            // 0.64 of 2 m is 1.28, give or take 0.3. Only the ball is given a bounciness, so its
            // value alone must decide the height.
            EXPECT_NEAR(highest, Bounciness * Bounciness * Drop, 0.15f * Drop);
            Destroy(&ball->Object());
            RunFrames();
        }
    };
    const Ref<BoxCollider> floor = Floor();
    bounce("a box");
    // The floor's top is at the same height as the tiles, so left in place it could catch the ball
    // in their stead.
    Destroy(&floor->Object());
    LayTiles(2, 10);
    bounce("triangles");
}
