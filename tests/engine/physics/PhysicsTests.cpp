#include "engine/animation/Animator.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct TouchLog : Component, ContactListener {
    void OnContactBegin(const Contact& contact) override { log.push_back("begin " + contact.OtherObject().Name()); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Ref<Collider> other) override { log.push_back("enter " + other->Object().Name()); }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { log.push_back("exit " + (other ? other->Object().Name() : "")); }

    std::vector<std::string> log;
    int stays = 0;
};

}  // namespace

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    static Ref<Shape> Place(std::string name, Vector3 position, Vector3 scale = Vector3(1)) {
        const Ref<Shape> collider = Make<Shape>(std::move(name));
        collider->Object().SetLocalPose(position, {}, scale);
        return collider;
    }
    static Ref<BoxCollider> Floor() { return Place<BoxCollider>("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
    static Ref<RigidBody> Ball(Vector3 position, bool gravity) {
        const Ref<RigidBody> body = Place<SphereCollider>("Ball", position)->Object().AddComponent<RigidBody>();
        body->SetUseGravity(gravity);
        return body;
    }
};

TEST_F(PhysicsTest, RaysAreExactToAMillimetreAtSnipingRange) {
    const Ref<Collider> shapes[] = {Place<SphereCollider>("Sphere", {}), Place<BoxCollider>("Box", {}),
                                    Place<CapsuleCollider>("Capsule", {})};
    const Quaternion view = FromEuler(0, 37, 0);
    for (const Ref<Collider>& shape : shapes) {
        SCOPED_TRACE(shape->Object().Name());
        shape->Object().SetLocalPose(view * Vector3(0, 0, 500), view, Vector3(0.3f));
        const auto shoot = [&](float aside) {
            return Physics::Raycast(Ray({}, view * Vector3(aside, 0, 499.9f)), 6000);
        };
        EXPECT_NEAR(shoot(0).value().distance, 499.85f, 0.001f);
        EXPECT_LT(Angle(shoot(0)->normal, view * -Forward), 1);
        EXPECT_TRUE(shoot(0.149f));
        EXPECT_FALSE(shoot(0.151f));
        EXPECT_FALSE(Physics::Raycast(Ray(shape->Object().Position(), Up))) << "from inside";
        shape->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, RaysHonourOrderLayersAndReachAndNameTheBody) {
    Place<BoxCollider>("Far", {0, 0, 30})->Object().SetLayer(31);
    const Ref<BoxCollider> near = Place<BoxCollider>("Near", {0, 0, 10});
    near->Object().SetParent(&Make<RigidBody>("Owner")->Object());

    const std::vector<RayHit> hits = Physics::RaycastAll(Ray({}, Forward));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].Object().Name(), "Owner");
    EXPECT_EQ(Physics::Raycast(Ray({}, Forward), Infinity, 1u << 31).value().Object().Name(), "Far");
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 9.4f}));

    near->Object().Parent()->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::Raycast(Ray({}, Forward)).value().Object().Name(), "Far");
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        const auto body =
            Spawn(R"({"rotation": [0, 90, 0], "components": [{"$type": "RigidBody", "mass": 4, "useGravity": false}]})")
                ->GetComponent<RigidBody>();
        body->AddRelativeForce({0, 0, 10}, mode);
        RunFrames(2);
        EXPECT_NEAR(body->Velocity().x, speed, 1e-4) << EnumName(mode);
    }
}

TEST_F(PhysicsTest, BodyFallsRestsAndReportsItsContact) {
    Floor();
    const Ref<RigidBody> ball = Ball({0, 3, 0}, true);
    const Ref<TouchLog> touches = ball->Object().AddComponent<TouchLog>();
    ball->SetKinematic(true);
    RunSeconds(0.5);
    EXPECT_EQ(ball->Object().Position().y, 3);

    ball->SetKinematic(false);
    RunSeconds(4);
    EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.02);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_THAT(touches->log, ElementsAre("begin Floor"));
    EXPECT_GT(touches->stays, 10);

    ball->Object().SetPosition({200, 3, 0});
    RunSeconds(1);
    EXPECT_LT(ball->Object().Position().y, -1);
}

TEST_F(PhysicsTest, MoreBodiesTouchingThanThePoolsHoldAllRest) {
    Floor();
    std::vector<Ref<RigidBody>> balls;
    // Each touches the floor and the balls beside it: far more contacts than the pools set aside.
    for (int x = 0; x < 24; ++x) {
        for (int z = 0; z < 24; ++z) balls.push_back(Ball({x * 0.99f - 12, 0.5f, z * 0.99f - 12}, true));
    }
    RunSeconds(2);
    for (const Ref<RigidBody>& ball : balls) EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.05);
}

TEST_F(PhysicsTest, ConstraintsHoldAndMotionIsShownEvenlyBetweenSteps) {
    const Ref<RigidBody> ball = Ball({}, true);
    ball->SetConstraints({false, true, false}, {true, false, true});
    ball->SetVelocity({4, 0, 0});
    ball->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    RunFrames(2);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = ball->Object().Position().x;
        RunFrames();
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
    Physics::IgnoreCollision(*byPair->GetComponent<Collider>(), *floor);
    RunSeconds(1);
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
    EXPECT_NEAR(touches->stays, 25, 2);
    EXPECT_FLOAT_EQ(ball->Velocity().x, 4);

    touches->log.clear();
    ball->SetKinematic(true);
    ball->Object().SetPosition({3, 0, 0});
    RunFrames(2);
    Destroy(&ball->Object());
    RunFrames(3);
    EXPECT_THAT(touches->log, ElementsAre("enter Ball", "exit "));
}

TEST_F(PhysicsTest, ColliderTakenOutOfABodyAndGivenItsOwnFallsAlone) {
    Floor();
    const Ref<RigidBody> carrier = Ball({0, 5, 0}, false);
    const Ref<BoxCollider> hat = Place<BoxCollider>("Hat", {2, 5, 0});
    hat->Object().SetParent(&carrier->Object());
    RunFrames(2);
    hat->Object().SetParent(nullptr);
    hat->Object().AddComponent<RigidBody>();
    RunSeconds(2);
    EXPECT_NEAR(hat->Object().Position().y, 0.5, 0.05);
    EXPECT_NEAR(Distance(carrier->Object().Position(), {0, 5, 0}), 0, 1e-4);
}

TEST_F(PhysicsTest, ScaledMeshStopsRaysFromOutsideAndBodies) {
    Spawn(R"({"position": [0, -1, 500], "scale": [20, 2, 20],
              "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Cube"}}]})");
    const RayHit hit = Physics::Raycast(Ray({0, -1, 0}, Forward), 6000).value();
    EXPECT_NEAR(hit.distance, 490, 0.001);
    EXPECT_LT(Angle(hit.normal, -Forward), 0.1);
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
    const auto lookAtTheGround = [] { Physics::Raycast(Ray({0, 5, 0}, -Up), Infinity, 1); };
    for (const float x : {2.0f, 4.0f}) {
        head->Object().SetPosition({x, 0, 10});
        lookAtTheGround();
        EXPECT_TRUE(headAt(x, ZoneLayer)) << x;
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
        EXPECT_NEAR(box->GetBounds().Min().y, 0, 0.01);
    }
}
