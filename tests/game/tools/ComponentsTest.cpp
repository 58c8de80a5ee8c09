/*
 * Exercises the small tool components by running simulated frames or seconds and then checking
 * their state. The shared fixture supplies a Spark template for the spawner and pool tests to
 * create, and a counter for completion callbacks. Since calls is never reset within a test, later
 * expectations include the earlier completions.
 */
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/tools/components/TarrowFPS.h"
#include "game/tools/fade/TarrowCameraFade.h"
#include "game/tools/pools/TarrowResources.h"
#include "game/tools/pools/UResourceManager.h"
#include "game/tools/utilities/UTimerTick.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class ToolsComponentsTest : public EngineTest {
protected:
    ToolsComponentsTest() { AddFile("Spark.template", R"({"name": "Spark"})"); }
    engine::Callback<> Count() {
        return {engine::NoOwner, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(ToolsComponentsTest, TheCameraFadeGoesInAndOutAndEndsEvenWithoutADuration) {
    const auto fade = TarrowCameraFade::Instance();
    fade->FadeInOut(1, Count());
    // The duration of 1 covers both halves: 0.5 seconds in and 0.5 out. Steps of 0.25 seconds
    // therefore meet the alpha at 0.5, 1, 0.5 and 0.
    for (const float alpha : {0.5f, 1.0f, 0.5f, 0.0f}) {
        RunSeconds(0.25);
        EXPECT_NEAR(fade->fadeAction->alpha, alpha, 0.001f);
    }
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsEnabled());

    // The second fade starts from inside the callback of the first, so finishing one must not wipe
    // out the other. The counter goes from 1 to 2 because just the inner fade carries it.
    fade->FadeIn(0, {fade, [&] { fade->FadeOut(0, Count()); }});
    RunFrames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ToolsComponentsTest, TheSpawnerReusesHiddenObjectsAndOutlivesASecondOfItsKind) {
    const auto spawner = TarrowResources::Instance();
    // Destroying the second spawner must not clear the registered instance, which still belongs to
    // the first.
    engine::DestroyNow(&Make<TarrowResources>()->Object());
    RunFrames();
    ASSERT_EQ(TarrowResources::Instance(), spawner);

    const auto first = spawner->Show("Spark");
    // The first object is still active, so a new one is made. Once hidden, it is handed out again.
    EXPECT_NE(spawner->Show("Spark"), first);
    first->SetActive(false);
    EXPECT_EQ(spawner->Show("Spark"), first);
    EXPECT_FALSE(spawner->Show(""));
    engine::Destroy(spawner);
    RunFrames(2);
    // Objects the spawner made go away with it, and the reference then tests false.
    EXPECT_FALSE(first);
    EXPECT_FALSE(TarrowResources::HasInstance());
}

TEST_F(ToolsComponentsTest, ThePoolFillsOverFramesAndTakesInstancesBackByName) {
    Spawn(R"({"name": "Pool", "components": [{"$type": "UResourcePool", "maxCountPerFrame": 2, "poolItems": [
        {"groupName": "fx", "key": "big_spark", "path": "Spark", "count": 4}]}]})");
    std::vector<float> progress;
    for (int round = 0; round < 2; ++round) {
        UResourceManager::StartLoad({engine::NoOwner, [&](float share) { progress.push_back(share); }}, Count());
        RunFrames(5);
    }
    // With 4 instances at 2 per frame, the first round reports 0, 2/4 and 4/4. The second round
    // finds the pool full and reports 1 straight away, yet still calls its completion callback.
    EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1, 1));
    EXPECT_EQ(calls, 2);

    // Releasing 3 of the 4 leaves one, so a second Spawn returns nothing: the pool does not grow
    // on demand.
    UResourceManager::Release("fx", "big_spark", 3);
    const auto only = UResourceManager::Spawn("fx", "big_spark");
    EXPECT_FALSE(UResourceManager::Spawn("fx", "big_spark"));
    // ReSpawn receives no group or key, just the instance. The key contains an underscore, the
    // same sign that joins group and key in names such as "fx_lost", so it must survive being
    // found by name.
    UResourceManager::ReSpawn(only);
    EXPECT_EQ(UResourceManager::Spawn("fx", "big_spark"), only);
    // A template that cannot be found yields a placeholder object named after group and key, not
    // null.
    EXPECT_EQ(UResourceManager::DynamicSpawn({"fx", "lost", {}, "Nothing", 0, true})->Name(), "ErrorSpawn:fx_lost");
}

TEST_F(ToolsComponentsTest, StartingThePoolsAgainEmptiesThemAndKeepsTheirPace) {
    UResourceManager::DynamicSpawn({"fx", "spark", {}, "Spark", 1, true});
    // Initialize drops the pool that DynamicSpawn has just created, so both lookups below must
    // come up empty.
    UResourceManager::Initialize();
    EXPECT_TRUE(Logged("缓存池初始化完成！"));
    EXPECT_EQ(UResourceManager::GetPoolItemByType("fx", "spark"), nullptr);
    EXPECT_FALSE(UResourceManager::CanSpawn("fx", "spark"));

    UResourceManager::maxCountPerFrame = 2;
    UResourceManager::AddPoolItem({"fx", "spark", {}, "Spark", 4, false});
    UResourceManager::StartLoad({}, {});
    RunFrames(1);
    // One frame creates 2 of the 4 instances, so StartLoad keeps the value set above. It also
    // works with empty callbacks.
    EXPECT_EQ(UResourceManager::GetPoolItemByType("fx", "spark")->loadedCount, 2);
}

TEST_F(ToolsComponentsTest, TheTimerTicksPausesAndRemovesItself) {
    std::string heard;
    const auto timer = UTimerTick::Get("Timer");
    timer->Begin(5, 1, false,
                 {timer, [&](int count, bool end) { heard += fmt::format("{}{}", count, end ? "!" : " "); }});
    // The pause delays the whole schedule by 2 seconds: the first tick comes at 3 seconds, and at
    // 3.5 it is the only one heard.
    timer->Pause(2);
    RunSeconds(3.5);
    EXPECT_EQ(heard, "1 ");
    RunSeconds(4);
    // Ticks 2, 3 and 4 follow at 4, 5 and 6 seconds. The end comes at 7, repeats the count 4 with
    // the end flag set, and the timer then removes itself.
    EXPECT_EQ(heard, "1 2 3 4 4!");
    EXPECT_FALSE(timer);
}

TEST_F(ToolsComponentsTest, SmallComponentsDoTheirOneJob) {
    // The material below names a shader and a texture, so the content has to be mounted before the
    // object is spawned.
    MountContent();
    const auto object = Spawn(R"({"name": "Sign", "components": [
        {"$type": "MeshRenderer", "materials": [{"$type": "Material", "shader": "Shaders/Lit", "values": {"_MainTex": "Interface/Logo"}}]},
        {"$type": "TarrowUVAnim", "offsetSpeed": [1, 0]}, {"$type": "TarrowFPS"}, {"$type": "TarrowLookAt"},
        {"$type": "TarrowMonoRotation", "rotSpeed": [0, 40, 0]}]})");
    RunSeconds(1.25);
    const auto material = object->GetComponent<engine::Renderer>()->SharedMaterial();
    // After 1.25 seconds at speed 1 the offset has wrapped round from 1.25 to 0.25. The rotation
    // at 40 degrees a second reaches 50.
    EXPECT_NEAR(material->GetTextureOffset().x, 0.25f, 0.001f);
    EXPECT_NEAR(object->LocalEulerAngles().y, 50, 0.01f);
    EXPECT_EQ(object->GetComponent<TarrowFPS>()->Label(), "FPS: 40");
    // TarrowLookAt is given no values here and ends up switched off.
    EXPECT_FALSE(object->GetComponent("TarrowLookAt")->IsEnabled());

    const auto streak =
        Spawn(R"({"name": "Streak", "components": [{"$type": "TrailRenderer"}, {"$type": "TrailRendererClear"}]})");
    streak->SetActive(false);
    streak->SetActive(true);
    // Switching the object on again cuts the lifetime to 0.01, so points of the old trail expire
    // at once. Two frames later the former value of 1 is back.
    EXPECT_EQ(streak->GetComponent<engine::TrailRenderer>()->lifetime, 0.01f);
    RunFrames(2);
    EXPECT_EQ(streak->GetComponent<engine::TrailRenderer>()->lifetime, 1);
}
