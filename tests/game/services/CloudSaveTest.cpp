/*
 * Covers the decisions behind cloud saving: how the local state compares with a fetched copy, how
 * a profile's address is built, how the menu's popup director is found, and which devices stay
 * registered.
 */
#include "game/services/cloud/CloudSave.h"

#include "game/offers/flow/TutorialPopups.h"
#include "support/MenusTest.h"

using CloudSaveTest = MenusTest;

TEST_F(CloudSaveTest, ComparesThisDeviceWithTheFetchedCopy) {
    using enum CloudSaveFetchResult::CloudSaveFetchResultType;
    StartGame();
    CloudSave& cloud = *App::GetCloudSave();
    cloud.deviceId = "here";
    cloud.localMetadata.Version = 3;
    // No metadata has been fetched yet, which counts as being offline.
    EXPECT_EQ(cloud.FetchResult().type, Offline);

    struct Case {
        const char* head;
        int version;
        bool madeProgress;
        CloudSaveFetchResult::CloudSaveFetchResultType expected;
    };
    // The local version is 3. A copy written by this device is up to date even at version 9. For
    // another device's copy, version 4 counts as newer, and local progress then decides between
    // fast-forwarding and a conflict.
    for (const Case& row : {Case{"here", 9, false, UpToDate},
                            {"there", 3, true, Ahead},
                            {"there", 4, false, CanFastForward},
                            {"there", 4, true, Conflict}}) {
        cloud.fetchedMetadata = CloudSaveProfileMetadata(row.head);
        cloud.fetchedMetadata->Version = row.version;
        cloud.madeProgress = row.madeProgress;
        EXPECT_EQ(cloud.FetchResult().type, row.expected) << row.head << row.version;
    }
    EXPECT_EQ(CloudSave::ProfileRoute("../x"), "acc/..%2Fx/profiles/..%2Fx");
}

TEST_F(CloudSaveTest, TheMenuFlowDirectorIsKnownWhileItExists) {
    StartGame();
    const engine::Ref<Menu::TutorialPopups> director = engine::FindComponent<Menu::TutorialPopups>();
    ASSERT_TRUE(director);
    EXPECT_TRUE(App::GetCloudSave()->GetTutorialPopups() == director);
    // The result must turn empty once the director is destroyed, rather than keep referring to it.
    engine::DestroyNow(&director->Object());
    EXPECT_FALSE(App::GetCloudSave()->GetTutorialPopups());
}

TEST(CloudSaveDevicesTest, ADeviceTwoVersionsBehindIsDroppedFromTheStoredList) {
    // Each MakeAhead moves one device past the others: after b and c, a is two versions behind and
    // b one. Going through the metadata keeps b and loses a.
    CloudSaveDevices devices = CloudSaveDevices::Empty("a");
    devices.MakeAhead("b");
    devices.MakeAhead("c");

    const CloudSaveDevices stored(devices.CreateMetadata());
    EXPECT_TRUE(stored.IsUpToDate("c"));
    EXPECT_TRUE(stored.IsRegistered("b") && !stored.IsUpToDate("b"));
    EXPECT_FALSE(stored.IsRegistered("a"));
}
