/*
 * Exercises three pieces of interface by placing them in the running menus or driving them
 * directly: a friend's gift button, a cross-promotion page and the offer to switch on
 * notifications. Screens that are not in the menus are loaded from their prefabs by a helper, then
 * operated through their handlers while frames or seconds are run. Results are read from the
 * visible objects, the fake services and counting callbacks.
 */
#include "game/app/time/AppDateTime.h"
#include "game/services/friends/FriendCell.h"
#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"
#include "game/services/promo/CrossPromoScreen.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "support/MenusTest.h"

class DormantScreensTest : public MenusTest {
protected:
    // Puts a prefab under the menu root and returns its component of type T. The object gets the
    // plain name because later checks find it by path, as in FriendCell/Give/Timer, and frames are
    // run so that it is set up before the test touches it.
    template <class T>
    engine::Ref<T> AddToMenus(const std::string& name) {
        const auto object =
            engine::Instantiate(engine::Resources::Load<engine::SceneObject>("UIPrefabs/" + name), root);
        object->SetName(name);
        RunFrames();
        return object->GetComponent<T>();
    }
};

TEST_F(DormantScreensTest, AFriendsButtonIsSilentWhileItCountsDownAndThenNamesTheLimit) {
    StartGame();
    int gifts = 0;
    const auto cell = AddToMenus<FriendCell>("FriendCell");
    cell->Setup("7", "Ada", nullptr, false, false, {cell, [&](FriendCell&) { ++gifts; }}, {}, {});

    // While the two seconds run, a press must neither explain nor give anything: the timer shows
    // and the alert stays empty.
    cell->giveRelease = AppDateTime::UtcNow().AddSeconds(2);
    cell->UpdateTimers(true, true);
    cell->OnPressedGive();
    EXPECT_TRUE(IsShown("FriendCell/Give/Timer"));
    EXPECT_EQ(TextAt("FriendCell/Give/Alert"), "");

    // Three seconds outlast the two-second countdown, so the next press is judged by the first
    // argument of UpdateTimers alone: false brings up the limit message, true lets the gift
    // through.
    RunSeconds(3);
    cell->UpdateTimers(false, true);
    cell->OnPressedGive();
    EXPECT_EQ(TextAt("FriendCell/Give/Alert"), "No more gifts today.");
    // Covers both presses so far, the silent one and the one that was answered with the limit.
    EXPECT_EQ(gifts, 0);

    cell->UpdateTimers(true, true);
    cell->OnPressedGive();
    EXPECT_EQ(gifts, 1);
}

TEST_F(DormantScreensTest, AcceptingACampaignOpensItsStorePageAndMarksItShown) {
    StartGame();
    const CrossPromoCampaign campaign{.id = "c1", .bundle = "com.example.other", .image = "missing.png"};
    const auto screen = AddToMenus<CrossPromoScreen>("CrossPromoScreen");
    screen->SetCampaign(campaign);
    screen->Show();
    // Showing the page is not enough to mark the campaign as shown; that happens once the player
    // accepts it in ShowApp.
    EXPECT_FALSE(campaign.HasShown());

    screen->ShowApp();
    EXPECT_THAT(services.browser.opened, testing::ElementsAre(testing::EndsWith("id=com.example.other")));
    EXPECT_TRUE(campaign.HasShown());
    // The page fades out before it goes.
    EXPECT_TRUE(screen->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("CrossPromoScreen"));
}

TEST_F(DormantScreensTest, ACampaignCannotNameAFileOutsideTheCache) {
    const auto pathOf = [](const char* id, const char* image) {
        return CrossPromoCampaign{.id = id, .image = image}.ImageCachePath();
    };
    EXPECT_EQ(pathOf("c1", "a.png"), services.device.temporaryCachePath + "/c1a.png");
    // The path is the id followed directly by the image name, so the joined text is what counts:
    // two single dots would become "..". Slashes of either kind and an empty id are refused as
    // well, with no path returned.
    for (const auto& [id, image] :
         {std::pair("../", "save"), {"c1", "x/y"}, {"c1", "x\\y"}, {".", "."}, {"", "a.png"}}) {
        EXPECT_FALSE(pathOf(id, image)) << id << image;
    }
}

TEST_F(DormantScreensTest, TheNotificationOfferAsksInTheMenusDialogAndGoesOnWhicheverTheAnswer) {
    StartGame();
    const auto dialog = At("Popups/ButtonDialog").GetComponent<Menu::ButtonDialogPopup>();
    // Both answers must end the same way: the dialog closes and the callback has run exactly once.
    // The dialog is reused, so the first round has to close it before the second begins.
    for (const char* answer : {"Ok", "Cancel"}) {
        int completed = 0;
        const auto offer = App::GetTurnOnNotificationsOfferInteractor();
        offer->StartRoutine(offer->ViewPresentingProcess(dialog, {dialog, [&] { ++completed; }}));
        RunSeconds(1);
        ASSERT_TRUE(IsShown("Popups/ButtonDialog")) << answer;
        EXPECT_EQ(TextAt("Popups/ButtonDialog/Frame/Header/Title"), "Stay informed");
        EXPECT_EQ(TextAt("Popups/ButtonDialog/Frame/Body/Text"),
                  "Switch notifications on to hear when your order arrives.");
        EXPECT_EQ(TextAt("Popups/ButtonDialog/Frame/Body/Buttons/Row/Ok"), "Settings");
        // The offer is still waiting for an answer here, so completion must not have been reported
        // yet.
        EXPECT_EQ(completed, 0);

        // OnUpgrade is the handler that stands for the Ok button, whose caption reads Settings in
        // this dialog.
        std::string_view(answer) == "Ok" ? dialog->OnUpgrade() : dialog->OnClose();
        RunSeconds(1);
        EXPECT_FALSE(IsShown("Popups/ButtonDialog")) << answer;
        EXPECT_EQ(completed, 1) << answer;
    }
}
