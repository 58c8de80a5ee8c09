#include <random>

#include "engine/assets/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

/// A turn drawn evenly from all turns.
engine::Quaternion AnyTurn(std::mt19937& dice) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float u = unit(dice), v = unit(dice) * 2 * engine::Pi, w = unit(dice) * 2 * engine::Pi;
    return glm::normalize(engine::Quaternion(std::sqrt(u) * std::cos(w), std::sqrt(1 - u) * std::sin(v),
                                             std::sqrt(1 - u) * std::cos(v), std::sqrt(u) * std::sin(w)));
}

/// The corners of a thing's drawn model, in the thing's own axes.
std::vector<Vector3> ModelCorners(const engine::SceneObject& thing) {
    std::vector<Vector3> corners;
    const engine::Matrix4 toThing = glm::inverse(thing.LocalToWorld());
    for (const auto& renderer : thing.GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Geometry reread;
        const engine::Matrix4 toLocal = toThing * renderer->Object().LocalToWorld();
        for (const Vector3& position : renderer->GetMesh()->Readable(reread).positions)
            corners.emplace_back(toLocal * engine::Vector4(position, 1));
    }
    return corners;
}

/// How a thing lies: the degrees from upright of its model's thinnest and longest sides, and its model's lowest point.
struct Lie {
    float thinnestFromUpright, longestFromUpright, lowest;
};

Lie LieOf(const engine::SceneObject& thing, const std::vector<Vector3>& corners) {
    Vector3 low(engine::Infinity), high(-engine::Infinity);
    float lowest = engine::Infinity;
    for (const Vector3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
        lowest = std::min(lowest, Vector3(thing.LocalToWorld() * engine::Vector4(corner, 1)).y);
    }
    const Vector3 sides = high - low;
    const int thinnest = sides.x <= sides.y && sides.x <= sides.z ? 0 : sides.y <= sides.z ? 1 : 2;
    const int longest = sides.x >= sides.y && sides.x >= sides.z ? 0 : sides.y >= sides.z ? 1 : 2;
    const auto fromUpright = [&](int index) {
        Vector3 axis(0);
        axis[index] = 1;
        return engine::Angle(thing.Rotation() * axis, engine::Up);
    };
    const auto folded = [](float degrees) { return std::min(degrees, 180 - degrees); };
    return {folded(fromUpright(thinnest)), folded(fromUpright(longest)), lowest};
}

/// Its thinnest side this near upright, and it lies on one of its broad sides.
constexpr float FlatWithinDegrees = 30;
/// Deeper than this, and it has sunk into the ground: another test's fault, not the way it lies.
constexpr float Sunk = 0.01f;

class CarriedThings : public EngineTest {
protected:
    CarriedThings() { MountContent(); }

    /// Level ground as a city's is made, sheets of triangles from the origin to that far along x and z.
    void LayGround(float across) {
        constexpr int Tiles = 4;
        for (int i = 0; i < Tiles * Tiles; ++i) {
            const float tile = across / Tiles;
            Spawn(fmt::format(R"({{"position": [{}, 0, {}], "rotation": [90, 0, 0], "scale": [{}, {}, 1],
                "components": [{{"$type": "MeshCollider", "mesh": {{"$type": "Mesh", "shape": "Quad"}}}}]}})",
                              (static_cast<float>(i % Tiles) + 0.5f) * tile,
                              (static_cast<float>(i / Tiles) + 0.5f) * tile, tile, tile));
        }
        RunFrames();
    }

    static engine::Ref<engine::SceneObject> Template(const std::string& name) {
        const auto thing = engine::Resources::Load<engine::SceneObject>("People/Gear/" + name);
        if (!thing) throw std::runtime_error("no template for " + name);
        return thing;
    }

    /// Those copies that rest on an end or an edge rather than on a broad side, as it says.
    static std::vector<std::string> NotOnASide(
        const std::vector<std::pair<engine::Ref<engine::SceneObject>, std::string>>& copies) {
        std::vector<std::string> standing;
        for (const auto& [copy, what] : copies) {
            const Lie lie = LieOf(*copy, ModelCorners(*copy));
            if (lie.thinnestFromUpright > FlatWithinDegrees && lie.lowest > -Sunk)
                standing.push_back(fmt::format("{}: its thinnest side {:.0f}° and its longest {:.0f}° from upright",
                                               what, lie.thinnestFromUpright, lie.longestFromUpright));
        }
        return standing;
    }
};

/// A pistol and a phone, each let go hundreds of times over level ground, at seeded random turns and speeds as someone
/// shot lets go of it, come to rest as such things would: flat on a side, never balanced on an end or an edge.
TEST_F(CarriedThings, APistolAndAPhoneThatFallAtRandomComeToRestFlatOnASide) {
    constexpr int Row = 30, DropsPerThing = 600;
    constexpr float Spacing = 2.5f;
    LayGround(Row * Spacing + 5);
    std::mt19937 dice(45);
    std::uniform_real_distribution<float> unit(0, 1);
    for (const std::string name : {"Pistol", "Phone"}) {
        SCOPED_TRACE(name);
        const engine::Ref<engine::SceneObject> thing = Template(name);
        std::vector<std::pair<engine::Ref<engine::SceneObject>, std::string>> copies;
        for (int drop = 0; drop < DropsPerThing; ++drop) {
            const Vector3 at(Spacing * static_cast<float>(1 + drop % Row), 0.2f + 1.4f * unit(dice),
                             Spacing * static_cast<float>(1 + drop / Row));
            const engine::Ref<engine::SceneObject> copy = engine::Instantiate(thing, at, AnyTurn(dice));
            // As a body lets go: away from it, never downwards, spun as fast as it is thrown, both at once.
            const float bearing = unit(dice) * 2 * engine::Pi;
            const Vector3 away = engine::Normalized(Vector3(std::cos(bearing), unit(dice), std::sin(bearing)));
            const float speed = 0.5f + 2.5f * unit(dice);
            const engine::Ref<engine::RigidBody> body = copy->AddComponent<engine::RigidBody>();
            body->AddTorque(away * speed, engine::ForceMode::VelocityChange);
            body->AddForce(away * speed, engine::ForceMode::VelocityChange);
            copies.emplace_back(copy, fmt::format("#{} let go {:.2f} m up at {:.2f} m/s", drop, at.y, speed));
        }
        RunSeconds(8);
        const std::vector<std::string> standing = NotOnASide(copies);
        EXPECT_THAT(standing, testing::IsEmpty()) << fmt::format("{}", fmt::join(standing, "\n"));
        for (const auto& copy : copies) engine::Destroy(copy.first.Get());
        RunFrames();
    }
}

/// Stood still on either end, a little off upright in any direction, a pistol topples and comes to rest on a side,
/// however slowly it starts: nothing holds it on an end or an edge, and it does not go to sleep on the way.
TEST_F(CarriedThings, APistolStoodOnEitherEndTopplesOntoItsSide) {
    constexpr int Stands = 40;
    constexpr float Spacing = 1;
    LayGround(Stands * Spacing + 2);
    const engine::Ref<engine::SceneObject> pistol = Template("Pistol");
    std::mt19937 dice(46);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<std::pair<engine::Ref<engine::SceneObject>, std::string>> copies;
    for (int stand = 0; stand < Stands; ++stand) {
        // On its back end, the muzzle up, or on the muzzle; as far from its end as the grip's back or the muzzle is.
        const bool onItsBack = stand % 2 == 0;
        const float tilt = 0.2f + 2.8f * unit(dice), bearing = 360 * unit(dice);
        const engine::Quaternion upright = engine::FromToRotation(Vector3(0, 0, onItsBack ? 1 : -1), engine::Up);
        const engine::Quaternion turn =
            engine::AngleAxis(tilt, engine::FromEuler(0, bearing, 0) * engine::Vector3(1, 0, 0)) * upright;
        const Vector3 at(Spacing * static_cast<float>(1 + stand), onItsBack ? 0.047f : 0.177f, 1);
        const engine::Ref<engine::SceneObject> copy = engine::Instantiate(pistol, at, turn);
        copy->AddComponent<engine::RigidBody>();
        copies.emplace_back(copy, fmt::format("#{} on its {}, {:.1f}° off upright toward {:.0f}°", stand,
                                              onItsBack ? "back" : "muzzle", tilt, bearing));
    }
    RunSeconds(6);
    const std::vector<std::string> standing = NotOnASide(copies);
    EXPECT_THAT(standing, testing::IsEmpty()) << fmt::format("{}", fmt::join(standing, "\n"));
}

}  // namespace
