/*
 * Loads a fixture yard with a baked navigation mesh and checks paths across it. One test walks a
 * physical body along a path, corner by corner, so that the mesh and the colliders are shown to
 * agree. The others check ends off the mesh and files that are damaged.
 */
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace engine;

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // The fixtures must be mounted before the scene can be found by its resource name.
        MountFixtures();
        Instantiate(Resources::Load<SceneObject>("Yard/Yard"));
    }
};

TEST_F(NavigationTest, WalkerFollowsAPathRoundTheWallAndUpTheKerb) {
    // The capsule's lowest point is 1.2 - 0.8 = 0.4 above the origin, so lying on it would put the
    // origin 0.4 below the ground. It ends at the kerb's height instead, held up by stepping.
    const Ref<SceneObject> walker = Spawn(R"({"components": [
        {"$type": "RigidBody", "stepHeight": 0.35, "freezeRotation": [true, true, true]},
        {"$type": "CapsuleCollider", "center": [0, 1.2, 0], "radius": 0.3, "height": 1.6}]})");
    const Ref<RigidBody> body = walker->GetComponent<RigidBody>();
    const NavPath path = FindPath({0, 1, 0}, {0, 0, 20}).value();
    // The start given is 1 m up, and the path begins on the ground below it.
    EXPECT_LT(Length(path.front()), 0.3);
    // Two ends and at least two corners: a straight line would have just two points.
    EXPECT_GE(path.size(), 4u);

    for (const Vector3& corner : path) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Height is left out, or the walker could never come within 0.2 of a corner that
                // lies above or below its origin.
                const Vector3 way = Flattened(corner - walker->Position());
                body->SetVelocity(Normalized(way) * 3.0f);
                return Length(way) < 0.2f;
            },
            6));
    }
    EXPECT_LT(Distance(walker->Position(), {0, 0.2f, 20}), 0.25);
    EXPECT_NEAR(walker->Position().y, 0.2, 1e-3);
}

TEST_F(NavigationTest, EndsAreSnappedOrThereIsNoPath) {
    // The point half a metre beyond the edge is moved back onto the mesh, while the far ones below
    // give no path.
    EXPECT_LT(FindPath({}, {40.5f, 0, 0}).value().back().x, 40);
    EXPECT_FALSE(FindPath({}, {0, 0, -60})) << "off the mesh";
    EXPECT_FALSE(FindPath({}, {60, 0, 0})) << "on the island";
}

TEST_F(NavigationTest, DamagedFileIsRefused) {
    std::string bytes = Resources::ReadFile("Yard/Ground.navmesh").value();
    AddFile("Short.navmesh", bytes.substr(0, 6));
    // One flipped bit leaves the length as it was, so the content itself has to be checked.
    bytes[bytes.size() / 2] ^= 1;
    AddFile("Flipped.navmesh", bytes);
    EXPECT_THROW(Resources::Load<NavMesh>("Short"), ContentError);
    EXPECT_THROW(Resources::Load<NavMesh>("Flipped"), ContentError);
}
