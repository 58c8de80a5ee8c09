/*
 * Checks how SDKInit polls the remote parameters until the package list arrives, and which prices
 * it shows without product details.
 */
#include "game/sdk/SDKInit.h"
#include "game/sdk/SdkTest.h"

class SDKInitTest : public SdkTest {
protected:
    SDKInitTest() {
        Start();
        Spawn(R"({"name": "Start-up", "components": [{"$type": "SDKInit", "DelayGetPackageData": 2}]})");
    }

    /// How often the parameters have been read, counted by one of them.
    int Reads() const {
        int reads = 0;
        for (const auto& call : services.java.CallsTo("getRemoteStringParam")) reads += call.Text(0) == "commentCount";
        return reads;
    }
};

TEST_F(SDKInitTest, PollsTheParametersUntilThePackageListComes) {
    // With a delay of 2, reads fall near 2 and 4 seconds: none by 1.9, one by 2.1, two by 4.1.
    RunSeconds(1.9);
    EXPECT_EQ(Reads(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Reads(), 1);
    RunSeconds(2);
    EXPECT_EQ(Reads(), 2);

    // The arrival itself causes one last read, after which polling stops.
    Send("JavaCallback11", "onGotPackListData", R"({"status": 1, "param": {"commentCount": "4"}})");
    EXPECT_EQ(Reads(), 3);
    EXPECT_EQ(SDKInit::Instance()->CommentCount(), "4");
    RunSeconds(5);
    EXPECT_EQ(Reads(), 3);
}

TEST_F(SDKInitTest, PricesWithoutProductDetailsAreTheTablesMoney) {
    RunFrames();
    ASSERT_EQ(services.java.CallsTo("GetChargesDetail").size(), 1u);
    // Charge 9 is not sold in the store but still has a price.
    EXPECT_EQ(SDKInit::GetChargePrice(8), "0.99");
    EXPECT_EQ(SDKInit::GetChargePrice(9), "1");
}
