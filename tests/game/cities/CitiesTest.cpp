/*
 * Holds what the game loads to the promises in the city's fixture, once for each city named at the
 * bottom. One test spawns the scenery and casts lines through it; the other searches the
 * navigation mesh and spawns nothing.
 */
#include "engine/core/Json.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "game/cities/CityPromises.h"
#include "support/EngineTest.h"

namespace {

/// The bake checks a city's promises with its own ray tracer; these check them against what the game loads.
class Cities : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    Cities() {
        MountContent();
        MountFixtures();
        // Read after the mounts, since the promises file is found through Resources.
        city = CityPromises(GetParam());
    }

    static engine::Vector3 Point(const engine::Json& xyz) { return PromisedPoint(xyz); }

    engine::Json city;
};

TEST_P(Cities, ABulletReachesEverySpotInSightAndEachHasAFloor) {
    Spawn(engine::Json().Set("template", city.At("scenery")).Dump());
    RunFrames();

    // An empty list would get through the loop without a single cast.
    ASSERT_GT(city.At("sights").Size(), 0u);
    for (const engine::Json& sight : city.At("sights").Items()) {
        const engine::Vector3 spot = Point(sight.At("to"));
        const engine::Vector3 head = spot + engine::Vector3(0, 1.7f, 0);
        EXPECT_FALSE(engine::Physics::Linecast(Point(sight.At("from")), head)) << sight.Dump();
        // Runs from 1.7 above the spot to 0.2 below it, so a floor slightly lower than promised
        // still counts.
        EXPECT_TRUE(engine::Physics::Linecast(head, spot - engine::Vector3(0, 0.2f, 0))) << sight.Dump();
    }
}

TEST_P(Cities, AllPlacesAtStreetLevelCanBeWalkedBetween) {
    const auto paths = engine::Resources::Load<engine::NavMesh>(city.At("paths").AsString());
    const engine::Json::Array& spots = city.At("streetSpots").Items();
    // Paths from the first spot to each of the others stand in for a search between every pair.
    for (const engine::Json& spot : spots) EXPECT_TRUE(paths->FindPath(Point(spots.at(0)), Point(spot))) << spot.Dump();
}

INSTANTIATE_TEST_SUITE_P(All, Cities, testing::Values("Avelin", "Dunmara", "Norvask", "Lumen", "Range"),
                         [](const auto& test) { return test.param; });

}  // namespace
