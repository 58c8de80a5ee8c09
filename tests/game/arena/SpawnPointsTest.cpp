#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/arena/PVPLevelData.h"
#include "game/arena/match/PVPSpawnPoints.h"
#include "support/EngineTest.h"

class SpawnPointsTest : public EngineTest {
protected:
    static std::vector<PVPSpawnPoints::Point> MakePoints(const std::string& prefix, int count) {
        std::vector<PVPSpawnPoints::Point> points;
        for (int i = 0; i < count; ++i) points.push_back(engine::SceneObject::Create(prefix + std::to_string(i)));
        return points;
    }
};

TEST_F(SpawnPointsTest, SevenOpponentsHoldTheirPointsAndDeadOnesFreeThem) {
    const auto born = MakePoints("Born", 7);
    PVPSpawnPoints points(born, MakePoints("Player", 2), true);
    const auto player = points.TakeForPlayer();
    EXPECT_THAT(points.GetPlayerPosList(), testing::Contains(player));
    EXPECT_EQ(points.Unused().size(), 7);

    std::vector<PVPSpawnPoints::Point> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(points.TakeForOpponent());
    EXPECT_THAT(taken, testing::UnorderedElementsAreArray(born));
    EXPECT_FALSE(points.TakeForOpponent());

    points.Free(taken[3]);
    points.Free(player);
    EXPECT_THAT(points.Unused(), testing::ElementsAre(taken[3]));
    EXPECT_EQ(points.TakeForOpponent(), taken[3]);
}

TEST_F(SpawnPointsTest, ThePlayerRelivesElsewhereOrReusesItsOnlyPoint) {
    const auto playerPoints = MakePoints("Player", 2);
    PVPSpawnPoints simple(MakePoints("Born", 7), playerPoints, true);
    for (int i = 0; i < 20; ++i) {
        const auto last = playerPoints[static_cast<size_t>(i % 2)];
        EXPECT_NE(simple.TakeForPlayerRelive(last), last);
    }

    const auto only = MakePoints("Only", 1);
    PVPSpawnPoints lone({}, only, true);
    EXPECT_EQ(lone.TakeForPlayerRelive(only[0]), only[0]);

    // Without player points the player takes a free opponent point, and frees it again by dying.
    const auto born = MakePoints("Shared", 9);
    PVPSpawnPoints shared(born, {}, false);
    const auto first = shared.TakeForPlayer();
    EXPECT_EQ(shared.Unused().size(), 8);
    shared.Free(first);
    EXPECT_EQ(shared.Unused().size(), 9);
    EXPECT_NE(shared.TakeForPlayerRelive(first), first);
}

TEST(PVPLevelDataTest, KeepsTenSpawnLists) {
    PVPLevelData level;
    level.AddRandomInfoList(1, 2);
    level.AddRandomInfoList(10, 3);
    level.AddRandomInfoList(11, 4);
    EXPECT_THAT(level.GetRandomInfoList(1), testing::ElementsAre(2));
    EXPECT_THAT(level.GetRandomInfoList(10), testing::ElementsAre(3));
    EXPECT_THAT(level.GetRandomInfoList(0), testing::ElementsAre(2));
    EXPECT_THAT(level.GetRandomInfoList(5), testing::IsEmpty());
}
