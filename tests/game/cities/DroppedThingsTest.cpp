#include <random>

#include "engine/assets/Mesh.h"
#include "engine/core/Json.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "game/cities/CityPromises.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

constexpr int DropsPerThing = 60;
/// How far from where it is let go a thing may come to rest: the ground around must be flat that far.
constexpr float Roam = 3.5f;
constexpr float Flush = 0.01f;
constexpr float MinClearance = 0.2f;
constexpr engine::LayerMask Scenery = 1;

/// A turn drawn evenly from all turns.
engine::Quaternion AnyTurn(std::mt19937& dice) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float u = unit(dice), v = unit(dice) * 2 * engine::Pi, w = unit(dice) * 2 * engine::Pi;
    return glm::normalize(engine::Quaternion(std::sqrt(u) * std::cos(w), std::sqrt(1 - u) * std::sin(v),
                                             std::sqrt(1 - u) * std::cos(v), std::sqrt(u) * std::sin(w)));
}

std::optional<engine::RayHit> GroundBelow(Vector3 point) {
    return engine::Physics::Raycast(engine::Ray(point + Vector3(0, 3, 0), -engine::Up), 10, Scenery);
}

/// The height of level ground all around the point with nothing standing on it, if it has that.
std::optional<float> FlatAround(Vector3 point) {
    const std::optional<engine::RayHit> middle = GroundBelow(point);
    if (!middle || middle->normal.y < 0.999f) return std::nullopt;
    for (const float radius : {Roam / 2, Roam}) {
        for (int i = 0; i < 12; ++i) {
            const Vector3 aside = Vector3(std::cos(i * engine::Pi / 6), 0, std::sin(i * engine::Pi / 6)) * radius;
            const auto hit = GroundBelow(point + aside);
            if (!hit || hit->normal.y < 0.999f || std::abs(hit->point.y - middle->point.y) > 0.002f)
                return std::nullopt;
            for (const float height : {0.2f, 1.0f, 1.8f}) {
                const Vector3 above = middle->point + Vector3(0, height, 0);
                if (engine::Physics::Linecast(above + aside, above, Scenery) ||
                    engine::Physics::Linecast(above, above + aside, Scenery))
                    return std::nullopt;
            }
        }
    }
    return middle->point.y;
}

/// What a thing that people carry lands as: its collider, and the points of its mesh where it lands as their hull.
struct Thing {
    engine::Ref<engine::Collider> collider;
    std::vector<Vector3> hull;

    /// The lowest point of a copy of it.
    float Lowest(const engine::Collider& copy) const {
        if (hull.empty()) return copy.GetBounds().Min().y;
        const engine::SceneObject& object = copy.Object();
        float lowest = engine::Infinity;
        for (const Vector3& point : hull)
            lowest = std::min(lowest, (object.Position() + object.Rotation() * (point * object.WorldScale())).y);
        return lowest;
    }
};

/// The things in the content that have a collider to land on, from their templates.
std::vector<Thing> CarriedThings() {
    std::vector<Thing> things;
    for (const std::string& file : engine::Resources::FilesIn("People/Gear")) {
        const auto collider = engine::Resources::Load<engine::Collider>(file.substr(0, file.rfind('.')));
        if (!collider) continue;
        Thing& thing = things.emplace_back(Thing{collider, {}});
        const engine::Json authored = engine::Json::Parse(engine::Resources::ReadFile(file).value());
        for (const engine::Json& component : authored.At("components").Items()) {
            if (component.At("$type").AsString() != "MeshCollider") continue;
            const auto mesh = engine::Resources::Load<engine::Mesh>(component.At("mesh").AsString());
            engine::Geometry reread;
            thing.hull = mesh->Readable(reread).positions;
        }
    }
    return things;
}

/// How far a copy of a thing came into the ground after any step of the simulation, while the ground under it was the
/// level ground that it was let go over.
struct Sinking : engine::Component {
    void OnPhysicsStep() override {
        const engine::Bounds bounds = copy->GetBounds();
        const Vector3 aside = bounds.center - spot;
        if (std::hypot(aside.x, aside.z) + engine::Length(bounds.extents) > Roam) return;
        deepest = std::min(deepest, thing->Lowest(*copy) - ground);
    }

    const Thing* thing = nullptr;
    engine::Ref<engine::Collider> copy;
    Vector3 spot;
    float ground = 0;
    float deepest = engine::Infinity;
};

/// Everything that people carry, with the collider that the content gives it to land on, let go over each city's own
/// ground as someone shot lets go of it.
class DroppedThings : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    DroppedThings() {
        MountContent();
        MountFixtures();
        city = CityPromises(GetParam());
    }

    /// Level places in the city, near those that it promises to be reachable.
    std::vector<std::pair<Vector3, float>> FlatSpots(std::mt19937& dice, size_t count) const {
        std::vector<Vector3> near;
        for (const engine::Json& spot : city.At("streetSpots").Items()) near.push_back(PromisedPoint(spot));
        for (const engine::Json& sight : city.At("sights").Items()) near.push_back(PromisedPoint(sight.At("to")));
        std::uniform_real_distribution<float> aside(-8, 8);
        std::vector<std::pair<Vector3, float>> spots;
        for (int tries = 0; spots.size() < count && tries < 100000; ++tries) {
            const Vector3 point = near[dice() % near.size()] + Vector3(aside(dice), 0, aside(dice));
            if (const std::optional<float> height = FlatAround(point)) spots.emplace_back(point, *height);
        }
        return spots;
    }

    engine::Json city;
};

TEST_P(DroppedThings, ComeToRestFlushOnTheCitysGround) {
    Spawn(engine::Json().Set("template", city.At("scenery")).Dump());
    RunFrames();
    const std::vector<Thing> things = CarriedThings();
    ASSERT_GE(things.size(), 8u) << "the things people carry that have a collider to land on";

    std::mt19937 dice(45);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto spots = FlatSpots(dice, things.size() * DropsPerThing);
    ASSERT_EQ(spots.size(), things.size() * DropsPerThing);
    struct Drop {
        const Thing& thing;
        engine::Ref<engine::Collider> copy;
        std::string what;
        float ground;
    };
    std::vector<Drop> drops;
    for (size_t i = 0; i < spots.size(); ++i) {
        const auto& [spot, ground] = spots[i];
        const Thing& thing = things[i % things.size()];
        const Vector3 from = spot + Vector3(0, ground - spot.y + 0.8f + 0.8f * unit(dice), 0);
        const engine::Ref<engine::Collider> copy = engine::Instantiate(thing.collider, from, AnyTurn(dice));
        // Clear of the ground however it is turned: an open umbrella reaches far from where it is held.
        const float clearance = thing.Lowest(*copy) - ground;
        if (clearance < MinClearance)
            copy->Object().SetPosition(copy->Object().Position() + Vector3(0, MinClearance - clearance, 0));
        // As a body lets go: away from it, never downwards, spun as fast as it is thrown, both at once.
        const float bearing = unit(dice) * 2 * engine::Pi;
        const Vector3 away = engine::Normalized(Vector3(std::cos(bearing), unit(dice), std::sin(bearing)));
        const float speed = 0.5f + 2.5f * unit(dice);
        const engine::Ref<Sinking> sinking = copy->Object().AddComponent<Sinking>();
        sinking->thing = &thing, sinking->copy = copy, sinking->spot = spot, sinking->ground = ground;
        const engine::Ref<engine::RigidBody> body = copy->Object().AddComponent<engine::RigidBody>();
        body->AddTorque(away * speed, engine::ForceMode::VelocityChange);
        body->AddForce(away * speed, engine::ForceMode::VelocityChange);
        drops.push_back({thing, copy,
                         fmt::format("#{} {} let go at ({:.1f}, {:.2f}, {:.1f}) at {:.2f} m/s", i,
                                     thing.collider->Object().Name(), from.x, from.y, from.z, speed),
                         ground});
    }
    RunSeconds(6);
    std::vector<std::string> faults;
    int offTheLevel = 0;
    for (const Drop& drop : drops) {
        const float deepest = drop.copy->GetComponent<Sinking>()->deepest;
        if (deepest < -Flush)
            faults.push_back(fmt::format("{} came {:.3f} into the ground on the way", drop.what, deepest));
        // Judged at rest only where all under it is the level ground that it was let go over, not a kerb or a bench.
        const engine::Bounds bounds = drop.copy->GetBounds();
        const auto onTheLevel = [&](float x, float z) {
            const auto below = GroundBelow({x, bounds.center.y, z});
            return below && std::abs(below->point.y - drop.ground) < 0.002f;
        };
        if (!onTheLevel(bounds.Min().x, bounds.Min().z) || !onTheLevel(bounds.Min().x, bounds.Max().z) ||
            !onTheLevel(bounds.Max().x, bounds.Min().z) || !onTheLevel(bounds.Max().x, bounds.Max().z) ||
            !onTheLevel(bounds.center.x, bounds.center.z)) {
            ++offTheLevel;
            continue;
        }
        const float lowest = drop.thing.Lowest(*drop.copy) - drop.ground;
        if (std::abs(lowest) > Flush)
            faults.push_back(fmt::format("{} ends {:.3f} from the ground", drop.what, lowest));
    }
    EXPECT_LT(offTheLevel, static_cast<int>(drops.size()) / 50) << "rolled off the level ground";
    EXPECT_EQ(faults.size(), 0u) << "of " << drops.size() << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(All, DroppedThings, testing::Values("Avelin", "Dunmara", "Norvask", "Lumen"),
                         [](const auto& test) { return test.param; });

}  // namespace
