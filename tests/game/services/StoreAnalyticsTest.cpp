/*
 * Opens the pack store from the hub's tile and checks that exactly one analytics line names the
 * hub as the place it was opened from.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/widgets/toolkit/Button.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace store_analytics_test {

struct StoreAnalyticsTest : MenusTest {
    void SetUp() override {
        // Installed before the game starts, so the game finds this publisher from its first call
        // on.
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        StartGame();
        // Added after the start, so only lines logged from here on are collected.
        token = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
            if (line.starts_with("Analytics: PacksStoreOpened")) events.emplace_back(line);
        });
    }
    // The listener captures this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { engine::Log::RemoveListener(token); }

    std::vector<std::string> events;
    int token = 0;
};

TEST_F(StoreAnalyticsTest, TheHubsStoreTileReportsFromWhereTheStoreWasOpened) {
    GoTo("Hub");
    At("Windows/Hub/Places/Row/Store").GetComponent<engine::Button>()->OnPointerClick({});
    RunSeconds(1);
    EXPECT_TRUE(PanelControl::Instance()->_packStore.object->IsActiveSelf());
    EXPECT_THAT(events, testing::ElementsAre("Analytics: PacksStoreOpened FromLocation=Hub"));
}

}  // namespace store_analytics_test
