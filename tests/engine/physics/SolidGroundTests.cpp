#include <random>

#include "engine/assets/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Flat ground of square cells, two triangles each, with its corner at the origin and its face up.
Ref<Mesh> Grid(int cells, float cell) {
    Geometry grid;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            const Vector3 corner(static_cast<float>(x) * cell, 0, static_cast<float>(z) * cell);
            const auto first = static_cast<uint32_t>(grid.positions.size());
            grid.positions.insert(
                grid.positions.end(),
                {corner, corner + Vector3(0, 0, cell), corner + Vector3(cell, 0, cell), corner + Vector3(cell, 0, 0)});
            grid.indices.insert(grid.indices.end(), {first, first + 1, first + 3, first + 1, first + 2, first + 3});
        }
    }
    grid.MarkChanged();
    return Mesh::Create("Grid", std::move(grid));
}

}  // namespace

using SolidGroundTest = EngineTest;

// The ground under a box is made when something first comes near it, wherever the mesh has been turned, scaled or
// moved to since it was placed; nothing else meets a box, so what finds none falls through.
TEST_F(SolidGroundTest, ThingsThrownFarAcrossAMeshLandOnItWhereverItHasBeenMoved) {
    constexpr int Cells = 20;
    constexpr float Cell = 12, Scale = 1.5f;
    const Ref<MeshCollider> ground = Make<MeshCollider>("Ground");
    const Ref<Mesh> grid = Grid(Cells, Cell);
    ground->SetMesh(grid.Get());
    ground->Object().SetLocalPose({-40, 1, 30}, FromEuler(0, 30, 0), {Scale, 1, Scale});
    RunFrames();
    const Vector3 moved(25, 2.5f, -10);
    ground->Object().SetPosition(moved);
    RunFrames();

    const Vector3 sizes[] = {{0.011f, 0.075f, 0.15f}, {0.12f, 0.46f, 0.36f}, {0.06f, 0.2f, 0.85f}, {0.3f, 0.5f, 0.3f}};
    std::mt19937 dice(45);
    std::uniform_real_distribution<float> unit(0, 1);
    const float across = Cells * Cell * Scale;
    std::vector<std::pair<Ref<BoxCollider>, std::string>> things;
    for (int i = 0; i < 160; ++i) {
        // Over the middle of the mesh, and thrown far enough to cross a square or two on the way down.
        const Vector3 over(across * (0.2f + 0.6f * unit(dice)), 0.5f + 5 * unit(dice),
                           across * (0.2f + 0.6f * unit(dice)));
        const Vector3 from = moved + FromEuler(0, 30, 0) * over;
        const Ref<BoxCollider> box = Make<BoxCollider>("Thing");
        box->SetSize(sizes[i % std::size(sizes)]);
        box->Object().SetLocalPose(from, FromEuler(360 * unit(dice), 360 * unit(dice), 360 * unit(dice)), Vector3(1));
        const Ref<RigidBody> body = box->Object().AddComponent<RigidBody>();
        const float bearing = unit(dice) * 2 * Pi, speed = 2 + 10 * unit(dice);
        body->AddForce(Vector3(std::cos(bearing), 0, std::sin(bearing)) * speed, ForceMode::VelocityChange);
        body->AddTorque(Vector3(unit(dice), unit(dice), unit(dice)) * 5.0f, ForceMode::VelocityChange);
        things.emplace_back(
            box, fmt::format("#{} from ({:.1f}, {:.1f}, {:.1f}) at {:.1f} m/s", i, from.x, from.y, from.z, speed));
    }
    RunSeconds(6);
    std::vector<std::string> faults;
    for (const auto& [box, what] : things) {
        const float lowest = box->GetBounds().Min().y - moved.y;
        if (std::abs(lowest) > 0.01f) faults.push_back(fmt::format("{} ends at {:.3f}", what, lowest));
    }
    EXPECT_EQ(faults.size(), 0u) << "of " << things.size() << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
}
