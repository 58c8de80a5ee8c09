/*
 * Checks that FilePreferences keeps its values through reopening, damage and interrupted writes,
 * on the file system with injectable faults that FakeServices installs. StoreRuns and StoredRuns
 * each open the file anew, so a value passes between them only by way of the disk.
 */
#include "platform/desktop/services/FilePreferences.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/FakeServices.h"

namespace platform {

class FilePreferencesTest : public testing::Test {
protected:
    void StoreRuns(int runs) {
        FilePreferences preferences(path);
        preferences.SetInt("Runs", runs);
        preferences.Commit();
    }
    int StoredRuns() const { return FilePreferences(path).GetInt("Runs"); }

    test::FakeServices services;
    const std::string path = services.userFolder + "/preferences.json";
};

TEST_F(FilePreferencesTest, KeepsEveryValueWithItsType) {
    FilePreferences first(path);
    first.SetInt("int", -3);
    first.SetFloat("whole float", 2.0f);
    first.SetFloat("tiny", 1e-30f);
    // JSON has no number for infinity, and the bytes below are not valid UTF-8, so both need a
    // form of their own in the file.
    first.SetFloat("endless", INFINITY);
    first.SetString("名字", "a\"\\\n中");
    first.SetString("bytes", "\xFF\xFE");
    first.Commit();
    EXPECT_EQ(FilePreferences(path).All(), first.All());
}

TEST_F(FilePreferencesTest, WritesOncePerFrameAndOnlyWhatChanged) {
    FilePreferences preferences(path);
    // The first frame asks for three saves and gets one write. The second sets the same values, so
    // nothing has changed and the file is not opened again.
    for (int frame = 0; frame < 2; ++frame) {
        for (const char* key : {"a", "b", "c"}) {
            preferences.SetInt(key, 1);
            preferences.Save();
        }
        preferences.CommitIfRequested();
    }
    EXPECT_THAT(services.files.Operations(), testing::Contains("open preferences.json.tmp").Times(1));
}

TEST_F(FilePreferencesTest, ADamagedFileFallsBackAndNeverReplacesTheBackup) {
    StoreRuns(1);
    StoreRuns(2);
    services.files.WriteAll(path, "{\"Runs\": 2");
    EXPECT_EQ(StoredRuns(), 1);

    // The main file is damaged at this point, so this commit must not copy it over the backup. The
    // backup still holds 1, which the last check reads after "[]", valid JSON but not an object,
    // has been refused too.
    StoreRuns(3);
    EXPECT_EQ(StoredRuns(), 3);
    services.files.WriteAll(path, "[]");
    EXPECT_EQ(StoredRuns(), 1);
}

TEST_F(FilePreferencesTest, SurvivesACrashAtEveryStepAndRetriesAfterAFailure) {
    // Each round strikes one file operation later. Once the step lies beyond the last operation
    // nothing is struck, the write of 2 has completed, and the loop ends.
    for (int step = 0;; ++step) {
        StoreRuns(1);
        services.files.CrashAt(step);
        StoreRuns(2);
        services.files.Recover();
        if (!services.files.Struck()) break;
        EXPECT_EQ(StoredRuns(), 1) << step;

        FilePreferences preferences(path);
        preferences.SetInt("Runs", 3);
        services.files.FailAt(step);
        preferences.Commit();
        services.files.Recover();
        // Nothing is set again before this second commit, so the failed one must have left the
        // change pending.
        preferences.Commit();
        EXPECT_EQ(StoredRuns(), 3) << step;
    }
    EXPECT_EQ(StoredRuns(), 2);
}

}  // namespace platform
