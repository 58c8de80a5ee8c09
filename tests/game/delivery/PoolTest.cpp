/*
 * Checks how pooled objects are handed out, returned, reset and disposed of. Most tests take the
 * pool from a scene component set up by the fixture, while the collider test builds its own and
 * processes it by hand. Copies go back at once through DestroyImmediate or after a delay through
 * Destroy, and what they hold has to be undone on return and started again on the next use. The
 * last test looks at the weighted choice of children on an object made without the pool.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/delivery/pools/PrefabSpawner.h"
#include "game/delivery/pools/RandomChildrenEnabler.h"
#include "game/delivery/pools/SceneGameObjectPool.h"
#include "support/EngineTest.h"

namespace {

using Framework::GameObjectPool;
using Object = engine::Ref<engine::SceneObject>;

class PoolTest : public EngineTest {
protected:
    // The template file has to exist before it is loaded, and the component has to be spawned
    // before its pool is fetched. Two copies of Shell are prepared in advance. Its height of 7
    // makes a return to the template's position visible.
    PoolTest() {
        AddFile("Shell.template", R"({"position": [0, 7, 0]})");
        shell = engine::Resources::Load<engine::SceneObject>("Shell");
        Spawn(
            R"({"components": [{"$type": "Framework.SceneGameObjectPool", "_initialPool": [{"_prefab": "Shell", "_count": 2}]}]})");
        pool = Framework::SceneGameObjectPool::Pool();
    }

    // Every call writes the same file name, so use one template per test.
    static Object Template(const std::string& json) {
        AddFile("Pooled.template", json);
        return engine::Resources::Load<engine::SceneObject>("Pooled");
    }

    // Counts the children's own flags, not their state in the hierarchy, so the result still means
    // something while the parent is switched off in the pool.
    static int ActiveChildren(const Object& parent) {
        return static_cast<int>(
            std::ranges::count_if(parent->Children(), [](const Object& child) { return child->IsActiveSelf(); }));
    }

    Object shell;
    engine::Ref<GameObjectPool> pool;
};

TEST_F(PoolTest, ReusesCopiesLastInFirstOutAtTheAskedPlace) {
    const Object first = pool->Instantiate(shell, {1, 2, 3}, {});
    pool->Instantiate(shell);
    // Both prepared copies are out, so the pool holds none of this template.
    EXPECT_FALSE(pool->Contains(shell));
    EXPECT_EQ(first->Position(), engine::Vector3(1, 2, 3));

    pool->DestroyImmediate(first);
    EXPECT_FALSE(first->IsActiveSelf());
    // Returning a copy that is already back throws, so it cannot be stored twice and handed to two
    // users.
    EXPECT_THROW(pool->DestroyImmediate(first), std::invalid_argument);
    EXPECT_EQ(pool->Instantiate(shell), first);
    // With no position given, a reused copy takes the template's (0, 7, 0) and not the (1, 2, 3)
    // of its last use.
    EXPECT_EQ(first->Position(), shell->Position());
}

TEST_F(PoolTest, ATimedReturnWaitsForGameTimeButZeroDoesNot) {
    const Object slow = pool->Instantiate(shell);
    const Object prompt = pool->Instantiate(shell);
    pool->Destroy(slow, 0.5f);
    pool->Destroy(prompt, 0);
    // Game time stands still here, so the 0.5 s timer makes no headway, while a delay of zero
    // takes effect regardless. Once time runs again, 0.6 s is enough.
    engine::Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(slow->IsActiveSelf());
    EXPECT_FALSE(prompt->IsActiveSelf());
    engine::Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(slow->IsActiveSelf());
}

TEST_F(PoolTest, AnEarlyReturnCancelsTheTimerAndAStrangerIsReportedOnce) {
    const Object copy = pool->Instantiate(shell);
    pool->Destroy(copy, 0.2f);
    pool->DestroyImmediate(copy);
    // The copy just returned comes out again at once. If its old 0.2 s timer were still alive, it
    // would switch off this new use during the second that follows.
    ASSERT_EQ(pool->Instantiate(shell), copy);
    pool->Destroy(engine::SceneObject::Create("Stranger"), 0);
    RunSeconds(1);
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Stranger wasn't created with the pool")));
}

TEST_F(PoolTest, PoolablesAtAnyDepthAreResetAndStartAgain) {
    const Object model = Template(R"({"children": [
        {"name": "Mount", "components": [{"$type": "Framework.PrefabSpawner", "_prefab": "@Shell"}]},
        {"name": "Hats", "components": [{"$type": "Framework.RandomChildrenEnabler", "_exclusiveChance": 1}], "children": [
            {"components": [{"$type": "Framework.RandomWeight", "_weight": 0}]}, {"name": "Cap"}]}]})");
    // The second pass shows that a returned copy starts afresh. The child of weight 0 can't be
    // drawn, so Cap is the one active hat in both lives. After each return the spawned Shell is
    // gone and no hat is active.
    for (int life = 0; life < 2; ++life) {
        const Object copy = pool->Instantiate(model);
        RunFrames(2);
        EXPECT_TRUE(copy->FindChild("Mount/Shell")->IsActiveInHierarchy());
        EXPECT_EQ(ActiveChildren(copy->FindChild("Hats")), 1);
        EXPECT_TRUE(copy->FindChild("Hats/Cap")->IsActiveSelf());
        pool->DestroyImmediate(copy);
        RunFrames();
        EXPECT_EQ(copy->FindChild("Mount")->ChildCount(), 0);
        EXPECT_EQ(ActiveChildren(copy->FindChild("Hats")), 0);
    }
}

TEST_F(PoolTest, ColliderQueuesSwitchTwoAFrame) {
    const std::string box = R"({"$type": "BoxCollider"})";
    const Object model = Template(fmt::format(R"({{"components": [{0}, {0}, {0}, {0}, {0}]}})", box));
    // This pool belongs to no scene component, so nothing advances its collider queues but the
    // Process calls below.
    GameObjectPool gradual(nullptr, true);
    gradual.PreparePool(model, 1);
    const Object copy = gradual.Instantiate(model);
    std::vector<long> counts;
    for (int frame = 0; frame < 6; ++frame) {
        // The five colliders come on as 2, 4, 5. The return is asked for before the fourth
        // Process, and they then go off as 3, 1, 0.
        if (frame == 3) gradual.Destroy(copy, 0);
        gradual.Process();
        counts.push_back(
            std::ranges::count_if(copy->GetComponents<engine::Collider>(), [](auto c) { return c->IsEnabled(); }));
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 4, 5, 3, 1, 0));
    EXPECT_TRUE(gradual.Contains(model));

    // Disposing destroys the copy kept in the pool, and afterwards both taking a copy and
    // disposing again throw.
    gradual.Dispose();
    EXPECT_FALSE(copy);
    EXPECT_THROW(gradual.Instantiate(model), std::logic_error);
    EXPECT_THROW(gradual.Dispose(), std::logic_error);
}

TEST_F(PoolTest, AChildWeighsItsOwnWeightOrOneAndAChanceOfNothingStillDraws) {
    const Object model = Template(R"({"components": [{"$type": "Framework.RandomChildrenEnabler", "_chance": 0}],
        "children": [{"name": "Heavy", "components": [{"$type": "Framework.RandomWeight", "_weight": 3}]},
                     {"name": "Plain"}]})");
    // Notes the second number after seed 7, then seeds again. The copy's start has to use exactly
    // one number even though a chance of 0 activates nothing, so the next number drawn is that
    // second one.
    engine::Random::Seed(7);
    engine::Random::Value();
    const float second = engine::Random::Value();
    engine::Random::Seed(7);
    const Object copy = engine::Instantiate(model);
    RunFrames();
    EXPECT_EQ(ActiveChildren(copy), 0);
    EXPECT_EQ(engine::Random::Value(), second);

    const auto weights = copy->GetComponent<Framework::RandomChildrenEnabler>()->GetChildrenRandomWeights();
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const Framework::RandomWeight*>(weights[0].get()));
    EXPECT_EQ(weights[0]->Weight(), 3);
    EXPECT_EQ(weights[0]->Transform(), copy->FindChild("Heavy"));
    EXPECT_TRUE(dynamic_cast<const Framework::DefaultRandomWeight*>(weights[1].get()));
    EXPECT_EQ(weights[1]->Weight(), 1);
    EXPECT_EQ(weights[1]->Transform(), copy->FindChild("Plain"));
}

}  // namespace
