#include "apps/play/ThingRest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

namespace drive {
// Named, so that the sources built together with this one may use the same names.
namespace resting {

/// Its thinnest side this near upright, or its longest nearer level than upright, and a thing lies on a face. An open
/// umbrella lies on the rim of its canopy and its handle, its shaft a third of the way up from level.
constexpr float FlatWithinDegrees = 30;
constexpr float LevelerThanUpright = 45;
/// Things touch the scenery alone.
constexpr engine::LayerMask Scenery = 1;
constexpr float ProbeAbove = 2;
constexpr float ProbeLength = 50;
/// Along the edges of a thing's model, a point this far from the next.
constexpr float SampleSpacing = 0.02f;
/// How far above a model's highest point a ray starts to look for the ground under each of its corners.
constexpr float ClearAbove = 0.25f;
/// Deeper than this in a limb, and a thing sticks up through the body rather than touching it.
constexpr float DeeperThanTouching = 0.025f;

/// From one bone to the next, with the limb's thickness as modelled, before the game's scale. A little under the
/// clothed model's, so that a thing that only touches a body is not taken to be in it.
struct Limb {
    std::string_view from, to;
    float radius;
};
constexpr std::array Limbs = {
    Limb{"Hips", "Chest", 0.12f},
    Limb{"Chest", "Neck", 0.11f},
    Limb{"Neck", "Head", 0.06f},
    Limb{"RightUpperArm", "RightForearm", 0.045f},
    Limb{"RightForearm", "RightHand", 0.04f},
    Limb{"LeftUpperArm", "LeftForearm", 0.045f},
    Limb{"LeftForearm", "LeftHand", 0.04f},
    Limb{"RightThigh", "RightShin", 0.07f},
    Limb{"RightShin", "RightFoot", 0.05f},
    Limb{"LeftThigh", "LeftShin", 0.07f},
    Limb{"LeftShin", "LeftFoot", 0.05f},
};
/// The head, a ball above its bone.
constexpr float HeadRadius = 0.1f;
constexpr float HeadAboveBone = 0.1f;

struct Capsule {
    engine::Vector3 from, to;
    float radius;

    /// How deep a point is in its upper half: a thing there sticks up through the limb. Under the bone, it lies
    /// under the limb, as it would under a body that fell on it.
    float DepthFromAbove(engine::Vector3 point) const {
        const engine::Vector3 along = to - from;
        const float length = engine::Dot(along, along);
        const float share = length > 0 ? std::clamp(engine::Dot(point - from, along) / length, 0.0f, 1.0f) : 0;
        const engine::Vector3 nearest = from + along * share;
        return point.y > nearest.y ? radius - engine::Distance(point, nearest) : 0;
    }
};

std::vector<Capsule> BodyOf(const Person::Person& person) {
    const engine::SceneObject& model = person.Model()->Object();
    const auto bone = [&](std::string_view name) {
        const auto found = model.FindDescendant(name);
        if (!found)
            throw std::runtime_error(fmt::format("the model of {} has no bone {}", person.Object().Name(), name));
        return found;
    };
    const float scale = bone("Hips")->WorldScale().x;
    std::vector<Capsule> body;
    body.reserve(std::size(Limbs) + 1);
    for (const Limb& limb : Limbs)
        body.push_back({bone(limb.from)->Position(), bone(limb.to)->Position(), limb.radius * scale});
    const auto head = bone("Head");
    const engine::Vector3 crown = head->Position() + head->Up() * (HeadAboveBone * scale);
    body.push_back({crown, crown, HeadRadius * scale});
    return body;
}

/// The corners of the model's triangles in the world, and points along their edges where they are asked for.
struct Model {
    std::vector<engine::Vector3> corners;
    std::vector<engine::Vector3> edgePoints;
};

Model ModelOf(engine::SceneObject& thing, bool withEdges = true) {
    Model model;
    for (const auto& renderer : thing.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Ref<engine::Mesh> mesh = renderer->GetMesh();
        if (!mesh) continue;
        engine::Geometry reread;
        const engine::Geometry& geometry = mesh->Readable(reread);
        const engine::Matrix4& toWorld = renderer->Object().LocalToWorld();
        const auto world = [&](uint32_t index) {
            return engine::Vector3(toWorld * engine::Vector4(geometry.positions.at(index), 1));
        };
        for (const engine::Vector3& position : geometry.positions)
            model.corners.push_back(engine::Vector3(toWorld * engine::Vector4(position, 1)));
        for (size_t first = 0; withEdges && first + 2 < geometry.indices.size(); first += 3) {
            for (int side = 0; side < 3; ++side) {
                const engine::Vector3 a = world(geometry.indices[first + side]);
                const engine::Vector3 b = world(geometry.indices[first + (side + 1) % 3]);
                const int steps = static_cast<int>(engine::Distance(a, b) / SampleSpacing) + 1;
                for (int step = 1; step < steps; ++step)
                    model.edgePoints.push_back(engine::Lerp(a, b, float(step) / steps));
            }
        }
    }
    if (model.corners.empty()) throw std::runtime_error(fmt::format("{} has no model", thing.Path()));
    return model;
}

float DegreesFromUpright(engine::Vector3 direction) {
    return std::acos(std::clamp(std::abs(engine::Dot(engine::Normalized(direction), engine::Up)), 0.0f, 1.0f)) *
           engine::RadiansToDegrees;
}

/// Whether a point lies inside the box that it drops as.
bool InDropBox(const engine::SceneObject& thing, engine::Vector3 point) {
    const auto box = thing.GetComponent<engine::BoxCollider>();
    if (!box) return false;
    const engine::Vector3 local =
        engine::Vector3(glm::inverse(thing.LocalToWorld()) * engine::Vector4(point, 1)) - box->Center();
    return glm::all(glm::lessThanEqual(glm::abs(local), box->Size() / 2.0f));
}

/// The dead body that the thing sticks up through deepest, and how deep.
std::pair<std::string, float> BodyThatHolds(engine::SceneObject& thing, const Model& model) {
    std::pair<std::string, float> deepest{"", 0};
    const auto consider = [&](const Person::Person& person, float depth) {
        if (depth > deepest.second) deepest = {person.Object().Name(), depth};
    };
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        root->ForEachInTree([&](engine::SceneObject& object) {
            const auto person = object.GetComponent<Person::Person>();
            if (!person || person->IsAlive() || !person->Model()) return;
            for (const Capsule& limb : BodyOf(*person)) {
                // A thing that a bone runs through stands in the limb.
                if (InDropBox(thing, limb.from) || InDropBox(thing, limb.to) ||
                    InDropBox(thing, engine::Lerp(limb.from, limb.to, 0.5f)))
                    consider(*person, limb.radius);
                for (const auto* points : {&model.corners, &model.edgePoints})
                    for (const engine::Vector3& point : *points) consider(*person, limb.DepthFromAbove(point));
            }
        });
    }
    if (deepest.second <= DeeperThanTouching) deepest.first.clear();
    return deepest;
}

}  // namespace resting

float DepthInGround(engine::SceneObject& thing) {
    std::vector<engine::Vector3> corners = resting::ModelOf(thing, false).corners;
    const auto key = [](engine::Vector3 point) { return std::tuple(point.x, point.y, point.z); };
    std::ranges::sort(corners, {}, key);
    corners.erase(std::ranges::unique(corners, {}, key).begin(), corners.end());
    const float top =
        std::ranges::max(corners, {}, [](engine::Vector3 point) { return point.y; }).y + resting::ClearAbove;
    float deepest = -std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : corners) {
        const auto ground = engine::Physics::Raycast(engine::Ray({corner.x, top, corner.z}, -engine::Up),
                                                     top - corner.y + resting::ProbeAbove, resting::Scenery);
        if (ground) deepest = std::max(deepest, ground->point.y - corner.y);
    }
    return deepest;
}

bool ThingRest::OnGround(float tolerance) const {
    return ground && std::abs(lowest - *ground) <= tolerance;
}

bool ThingRest::Flat() const {
    return thinnestFromUpright <= resting::FlatWithinDegrees || longestFromUpright > resting::LevelerThanUpright;
}

std::string ThingRest::Describe() const {
    return fmt::format(
        "lowest point {:.3f}, ground {}, thinnest side {:.0f}° and longest {:.0f}° from upright{}", lowest,
        ground ? fmt::format("{:.3f}", *ground) : "none", thinnestFromUpright, longestFromUpright,
        inBody.empty() ? "" : fmt::format(", {:.1f} cm up through the body of {}", depthInBody * 100, inBody));
}

ThingRest RestOf(engine::SceneObject& thing) {
    const resting::Model model = resting::ModelOf(thing);
    ThingRest rest;

    const auto lowest = std::ranges::min_element(model.corners, {}, [](engine::Vector3 point) { return point.y; });
    rest.lowest = lowest->y;
    // Under its lowest point, or under its middle where that point overhangs an edge.
    engine::Bounds bounds{*lowest, {}};
    for (const engine::Vector3& corner : model.corners) bounds.Encapsulate(corner);
    for (const engine::Vector3& under : {*lowest, bounds.center}) {
        const engine::Vector3 above(under.x, rest.lowest + resting::ProbeAbove, under.z);
        const auto ground =
            engine::Physics::Raycast(engine::Ray(above, -engine::Up), resting::ProbeLength, resting::Scenery);
        if (ground && (!rest.ground || ground->point.y > *rest.ground)) rest.ground = ground->point.y;
    }

    // Its sides as modelled, in its own axes.
    const engine::Matrix4 toLocal = glm::inverse(thing.LocalToWorld());
    engine::Vector3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const engine::Vector3& corner : model.corners) {
        const engine::Vector3 local(toLocal * engine::Vector4(corner, 1));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    const engine::Vector3 sides = high - low;
    const auto axis = [&](int index) {
        engine::Vector3 direction(0);
        direction[index] = 1;
        return thing.Rotation() * direction;
    };
    const int thinnest = sides.x <= sides.y && sides.x <= sides.z ? 0 : sides.y <= sides.z ? 1 : 2;
    const int longest = sides.x >= sides.y && sides.x >= sides.z ? 0 : sides.y >= sides.z ? 1 : 2;
    rest.thinnestFromUpright = resting::DegreesFromUpright(axis(thinnest));
    rest.longestFromUpright = resting::DegreesFromUpright(axis(longest));

    std::tie(rest.inBody, rest.depthInBody) = resting::BodyThatHolds(thing, model);
    return rest;
}

}  // namespace drive
