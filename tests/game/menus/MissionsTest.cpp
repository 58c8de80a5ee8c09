/*
 * Checks how missions are chosen and started in the menus: energy, locked cities, the browser, the
 * map's pins, the canvas screens and a city's download. The fixture starts the game and opens the
 * map at a chosen story mission, while the tests of the canvas map and hub start the game
 * themselves with another switch. A test changes the player's state, runs frames or seconds so
 * that the views redraw, and then reads the scene. Anything the game picks up at its start, such
 * as the web state or stored preferences, has to be set before that.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/widgets/core/SpriteFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/downloads/RegionDownloadStatus.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponStore.h"
#include "game/menus/canvas/PanelHub.h"
#include "game/menus/canvas/PanelMissionsMap.h"
#include "game/menus/canvas/map/MissionInfo.h"
#include "game/menus/canvas/map/RegionItemUI.h"
#include "game/menus/canvas/map/UMissionRequireParam.h"
#include "game/menus/map/MapMissionPin.h"
#include "game/menus/map/MapMissionPinMostWanted.h"
#include "game/menus/map/MapTimeLimitedEventPin.h"
#include "game/menus/missions/Missions.h"
#include "game/menus/missions/SpecOpsPresentation.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/store/Store.h"
#include "game/store/popups/NotEnoughEnergy.h"
#include "game/ui/windows/DialogPopup.h"
#include "support/MenusTest.h"
#include "support/ZipBytes.h"

namespace {

struct Missions : MenusTest {
    /// At the first region's story mission of that number.
    engine::Ref<LevelData> OpenMap(int number = 0, bool unlockAll = true) {
        StartGame({unlockAll ? "TestController.beUnlockAllLevel=true" : "TestController.beUnlockAllLevel=false"});
        const engine::Ref<LevelData> level = User().Regions()[0]->NormalLevels()[number];
        // Selected before the map opens, so the map comes up at this mission and not at the one
        // the game would choose.
        User().Regions().SetSelectedLevel(level);
        GoTo("Map");
        missions = At("Windows/Missions").GetComponent<Menu::Missions>();
        return level;
    }

    bool EnergyPopupShown() const { return IsShown("Popups/NotEnoughEnergy"); }

    // Filled by OpenMap alone, so a test that starts the game in another way cannot use it.
    engine::Ref<Menu::Missions> missions;
};

TEST_F(Missions, EnergyOneBelowTheCostOpensOnlyTheEnergyPopupAndEqualEnergyStarts) {
    const engine::Ref<LevelData> level = OpenMap();
    const int cost = level->EnergyCost();

    // One below the cost is the closest case that must be refused; the exact cost further down is
    // the closest that must pass.
    User().SetEnergy(cost - 1);
    missions->TryStartMission();
    RunSeconds(1);
    EXPECT_TRUE(EnergyPopupShown());
    EXPECT_FALSE(IsShown("Popups/RecommendedParams"));
    EXPECT_FALSE(IsShown("Popups/RequiredParams"));
    EXPECT_FALSE(App::ChangingScene());
    // A refused start leaves the selection alone, so the player can try the same mission again
    // after a refill.
    EXPECT_EQ(User().Regions().SelectedLevel(), level);

    // The energy popup is still open here, and the second try has to get through all the same.
    User().SetEnergy(cost);
    missions->TryStartMission();
    EXPECT_TRUE(RunUntil([&] { return App::CurrentLevel() == level; }));
}

TEST_F(Missions, TheFirstEnergyShortageIsExplainedOnceAndTellsWhetherTheRefillIsFree) {
    const engine::Ref<LevelData> level = OpenMap(0, false);
    // The text holds header and body parted by a bar, and the body is what follows it. Without a
    // bar, find returns npos, adding one wraps to 0, and the whole text is returned.
    const auto dialogBody = [&](const char* key) {
        const std::string text = engine::Localization::Get(key);
        return text.substr(text.find('|') + 1);
    };
    const auto runShortOfEnergy = [&] {
        User().SetEnergy(level->EnergyCost() - 1);
        missions->TryStartMission();
        RunSeconds(1);
    };
    const auto closeDialog = [&] {
        RunSeconds(2);
        At("Popups/Dialog").GetComponent<Menu::DialogPopup>()->OnClose();
        RunSeconds(1);
    };
    const auto closeEnergy = [&] {
        RunSeconds(2);
        At("Popups/NotEnoughEnergy").GetComponent<Menu::NotEnoughEnergy>()->OnClickToClose();
        RunSeconds(1);
    };

    // The explanation comes first and holds back the energy popup, which opens once the dialog is
    // closed. On the next shortage the popup comes straight away.
    runShortOfEnergy();
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_EQ(TextAt("Popups/Dialog/Frame/Body/Text"), dialogBody("DialogFirstOutOfEnergy"));
    closeDialog();
    EXPECT_TRUE(EnergyPopupShown());
    closeEnergy();
    runShortOfEnergy();
    EXPECT_TRUE(EnergyPopupShown());
    EXPECT_FALSE(IsShown("Popups/Dialog")) << "only the first shortage is explained";
    closeEnergy();

    // Past the third story mission the refill costs, and the explanation says so.
    User().SetNumberOfOutOfEnergy(0);
    // Sets the completed flags directly, which is enough to move the player past the free refills.
    for (int won = 0; won < 3; ++won) User().Regions()[0]->NormalLevels()[won]->SetIsCompleted(true);
    runShortOfEnergy();
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_EQ(TextAt("Popups/Dialog/Frame/Body/Text"), dialogBody("DialogFirstOutOfEnergyPaid"));
}

TEST_F(Missions, TheEnergyPopupNamesACostAndAWaitOnlyWhereThereIsOne) {
    const struct {
        const char* situation;
        bool online;
        bool selected;
        // How far the energy lies under the cost: 1 gives cost - 1, 0 the exact cost, and -3 gives
        // cost + 3.
        int belowCost;
        std::optional<std::string> time;  // none: the line is hidden
    } cases[] = {
        // Offline first: a clock once trusted stays so across restarts.
        {"short of the cost, offline", false, true, 1, "Go online to recharge"},
        {"more than enough, offline", false, true, -3, ""},
        {"short of the cost", true, true, 1, "Enough by itself in ([0-9]+[hms] ?)+"},
        {"enough, as from the top bar", true, true, 0, ""},
        {"no mission selected", true, false, 1, std::nullopt},
    };
    for (const auto& [situation, online, selected, belowCost, time] : cases) {
        SCOPED_TRACE(situation);
        // Every case gets a fresh world, so that neither the player's state nor the open popup
        // carries over from the one before.
        RestartWorld();
        // Set before OpenMap starts the game, because the clock is validated over the web; the
        // assertion after the start confirms that it took effect.
        services.web.reachable = online;
        const engine::Ref<LevelData> level = OpenMap(0, false);
        ASSERT_EQ(AppDateTime::Validated(), online);
        const int cost = level->EnergyCost();
        // Counts one shortage as already met, so the first-time explanation does not get in the
        // way of the popup.
        User().SetNumberOfOutOfEnergy(1);
        // With no type chosen in the city there is no selected mission, and so no cost that the
        // popup could name.
        if (!selected) User().Regions().Selected()->SetSelectedLevelType(std::nullopt);
        User().SetEnergy(cost - belowCost);
        At("Popups/NotEnoughEnergy").GetComponent<Menu::NotEnoughEnergy>()->Show();
        RunSeconds(1);
        ASSERT_TRUE(EnergyPopupShown());
        EXPECT_EQ(IsShown("Popups/NotEnoughEnergy/Frame/Body/Wait"), time.has_value());
        // A hidden line has no time or cost to check. An empty string in the table is a different
        // case: the line is shown, but its time must be blank.
        if (!time) continue;
        EXPECT_THAT(TextAt("Popups/NotEnoughEnergy/Frame/Body/Wait/Time"), testing::MatchesRegex(*time));
        EXPECT_EQ(TextAt("Popups/NotEnoughEnergy/Frame/Body/Wait/Cost/Label"), std::to_string(cost));
    }
}

// A special operation never won opens on its intro (scenario.special-ops); one that has been won loads at once.
TEST_F(Missions, AWonSpecialOperationLoadsAtOnceWithoutItsIntro) {
    OpenMap(0, false);
    // Completes the first ten story missions, numbers 0 to 9, so that the special operation is
    // within the player's reach.
    for (int won = 0; won <= 9; ++won) User().Regions()[0]->NormalLevels()[won]->SetIsCompleted(true);
    const engine::Ref<LevelData> special = User().Regions()[0]->SpecialLevels()[0];
    special->SetIsCompleted(true);
    User().SetEnergy(special->EnergyCost());
    User().Regions().SetSelectedLevel(special);
    RunSeconds(0.5);
    missions->StartMission();
    // Inactive objects have to be included, since the intro is expected to be switched off and a
    // plain search would pass over it.
    const auto presentation = root->GetComponentInChildren<Menu::SpecOpsPresentation>(engine::Inactive::Include);
    ASSERT_TRUE(presentation);
    EXPECT_FALSE(presentation->Running());
    EXPECT_FALSE(presentation->Object().IsActiveInHierarchy());
    // Read with no frame in between, so the loading must have begun within StartMission itself.
    EXPECT_TRUE(App::ChangingScene());
    EXPECT_TRUE(RunUntil([&] { return App::CurrentLevel() == special; }));
}

TEST_F(Missions, ALockedCityCannotStartAndLeavingSelectsTheLastOpenCityAgain) {
    OpenMap(0, false);
    auto& regions = User().Regions();
    ASSERT_FALSE(regions[1]->IsUnlocked());
    // Browsing to a locked city is allowed and selects it; only starting a mission there is
    // refused.
    missions->NextRegion();
    RunSeconds(0.5);
    EXPECT_EQ(regions.Selected(), regions[1]);
    EXPECT_TRUE(IsShown("Windows/Missions/Browser/Locked"));
    missions->TryStartMission();
    RunSeconds(1);
    EXPECT_FALSE(App::ChangingScene());

    GoTo("Hub");
    // Without this step back, the other screens would go on working with a city the player cannot
    // play yet.
    EXPECT_EQ(regions.Selected(), regions.Top());
}

TEST_F(Missions, TheBrowserStopsAtTheEndsOfTheMissionsReached) {
    OpenMap();
    auto& regions = User().Regions();
    missions->PreviousMission();
    EXPECT_EQ(regions.SelectedLevel(), regions[0]->NormalLevels()[0]);
    // Top is the furthest mission reached, so going on from there must leave the selection where
    // it is.
    const auto top = regions[0]->NormalLevels().Top();
    regions.SetSelectedLevel(top);
    missions->NextMission();
    EXPECT_EQ(regions.SelectedLevel(), top);
}

TEST_F(Missions, EveryCityHasAPinOfEachKindAndTheMenuFlowHasItsMostWantedPin) {
    OpenMap();
    const auto pages = At("Windows/Missions/Map/Regions/Content").Children();
    int playable = 0;
    for (const auto& page : pages) {
        const engine::Ref<engine::SceneObject> anchors = page->FindChild("Anchors");
        ASSERT_TRUE(anchors) << page->Name();
        // A city still to come lists no missions, but the populator dresses its page all the same.
        playable += anchors->IsActiveSelf();
        // The pin's type is passed as an empty type_identity value, which lets the compiler deduce
        // Pin from an ordinary call. Inactive pins count too, as a pin may be hidden by the
        // player's progress.
        const auto has = [&]<class Pin>(const char* kind, std::type_identity<Pin>) {
            const engine::Ref<engine::SceneObject> anchor = anchors->FindChild(kind);
            EXPECT_TRUE(anchor && anchor->GetComponentInChildren<Pin>(engine::Inactive::Include))
                << page->Name() << " lacks its " << kind << " pin";
        };
        for (const char* kind : {"Main", "Special", "MainRepetition", "SecondaryRepetition", "DailyMission"})
            has(kind, std::type_identity<Menu::MapMissionPin>());
        has("TimeEvent", std::type_identity<MapTimeLimitedEventPin>());
        has("MostWanted", std::type_identity<Menu::MapMissionPinMostWanted>());
    }
    // All regions but one have their anchors switched on; the one left over is the city still to
    // come.
    EXPECT_EQ(playable, static_cast<int>(User().Regions().Count()) - 1);
    EXPECT_EQ(root->GetComponent<Menu::TutorialPopups>()->InvestigationPins().size(), pages.size());
}

TEST_F(Missions, TheCanvasBrowserTakesTheCityOfACentredCardAndRedrawsOnlyWhenRegionChangeIsSwitched) {
    StartGame({"TestController.ChangeUIDirection=true"});
    Menu::BasePanel::Open(Menu::PanelMissionsMap::PanelName);
    RunSeconds(1);
    const auto browser = engine::FindComponent<Menu::MissionInfo>();
    ASSERT_TRUE(browser);
    auto& regions = User().Regions();
    engine::Ref<engine::SceneObject> secondCard;
    // The card is found by the region it shows and not by its place, since the order in which the
    // search returns cards is not something to rely on.
    for (const auto& card : engine::FindComponents<Menu::RegionItemUI>()) {
        if (card->Data() == regions[1]) secondCard = &card->Object();
    }
    ASSERT_TRUE(secondCard);

    // The browser's own object is not a city card, so centring it must leave the selection alone.
    browser->OnRegionCenter(&browser->Object());
    EXPECT_EQ(regions.Selected(), regions[0]);
    browser->OnRegionCenter(secondCard);
    EXPECT_EQ(regions.Selected(), regions[1]);

    engine::TextFace& name = *browser->Object().FindChild("Region/Name")->GetComponent<engine::TextFace>();
    EXPECT_EQ(name.Text(), regions[1]->Title());
    // The blanked name serves as a marker: only a redraw can fill it again. Setting the switch to
    // the value it already has must leave it blank, and flipping it must bring the title back.
    name.SetText("");
    browser->SetAllowRegionChange(browser->AllowRegionChange());
    EXPECT_EQ(name.Text(), "");
    browser->SetAllowRegionChange(!browser->AllowRegionChange());
    EXPECT_EQ(name.Text(), regions[1]->Title());
}

TEST_F(Missions, TheCanvasHubFollowsDeliveriesAndGiftsAndRedrawsOnResume) {
    StartGame({"TestController.ChangeUIDirection=true"});
    const auto weapon = engine::Resources::Load<WeaponData>("Items/Weapons/Thrush");
    weapon->SetAmount(1);
    User().SetSelectedWeapon(weapon);
    const auto clip = weapon->GetPartUpgrade("Clip");
    clip->BuyApply(3);
    User().SetSoftCurrency(100000);
    App::GetStore()->Buy(clip, {}, StoreCurrency::Soft);
    // Two seconds beyond the delivery time leave the order ready but not collected, which is the
    // state the hub's sign stands for.
    RunSeconds(clip->DeliveryTime().TotalSeconds() + 2);
    ASSERT_TRUE(App::GetStore()->GetPendingOrderForItem(clip)->IsReady());

    Menu::BasePanel::Open(Menu::PanelHub::PanelName);
    RunSeconds(1);
    const auto hub = engine::FindComponent<Menu::PanelHub>();
    ASSERT_TRUE(hub);
    engine::SceneObject& ready = *hub->Object().FindChild("Store/Ready");
    engine::SceneObject& coins = *hub->Object().FindDescendant("DailyCoins");
    EXPECT_TRUE(ready.IsActiveSelf());
    EXPECT_TRUE(coins.IsActiveSelf());

    // No frame is run before the check, so the hub has to react to the delivery itself and not to
    // a later update.
    App::GetStore()->DeliverOrder(clip);
    EXPECT_FALSE(ready.IsActiveSelf()) << "nothing is left to collect";
    App::SetHasDailyCoinPackage(true);
    // The hub follows the change in coins, and while redrawing for it also finds that today's
    // package is bought.
    User().AddSoftCurrency(100);
    EXPECT_FALSE(coins.IsActiveSelf()) << "today's coins are bought";
    // The flag belongs to App and not to this fixture, so it is put back for whatever runs next.
    App::SetHasDailyCoinPackage(false);

    // Switched on by hand although nothing is ready. Pausing and resuming the world stands for
    // leaving the game and coming back, and only the redraw can switch the sign off again.
    ready.SetActive(true);
    world->SetPaused(true);
    world->SetPaused(false);
    RunFrames();
    EXPECT_FALSE(ready.IsActiveSelf()) << "redrawn on coming back";
}

TEST_F(Missions, TheCanvasHubRefitsTheWeaponsOwnPartsWhenItOpens) {
    StartGame({"TestController.ChangeUIDirection=true"});
    const auto weapon = engine::Resources::Load<WeaponData>("Items/Weapons/Thrush");
    weapon->SetAmount(1);
    User().SetSelectedWeapon(weapon);
    Menu::BasePanel::Open(Menu::PanelHub::PanelName);
    RunSeconds(1);
    const auto hub = engine::FindComponent<Menu::PanelHub>();
    ASSERT_TRUE(hub && RifleView::Instance() && RifleView::Instance()->StoreWeapon());
    // Looks the slot up afresh on every call, because fitting another part replaces the object
    // that hangs in it.
    const auto fitted = [] { return RifleView::Instance()->StoreWeapon()->GetSlots("Scope").at(0)->Child(0).Name(); };
    const std::string ownScope = fitted();
    RifleView::Instance()->SetPartPreview("Scope");
    RunSeconds(1);
    // Were the preview the same as the weapon's own scope, the last check would pass without any
    // refitting.
    ASSERT_NE(fitted(), ownScope) << "the next scope is previewed";

    // Switching the hub off and on makes it open again, and that is when the weapon's own parts
    // must return.
    hub->Object().SetActive(false);
    hub->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(fitted(), ownScope);
}

TEST_F(Missions, OnlyTheSelectedCityAndItsNeighboursAreDrawnAndTheArenaTutorialHoldsThePinsBack) {
    OpenMap();
    auto& regions = User().Regions();
    const auto pages = At("Windows/Missions/Map/Regions/Content").Children();
    const auto drawn = [&](int number) { return pages.at(number)->FindChild("Background")->IsActiveSelf(); };
    ASSERT_GE(regions.Count(), 4);
    ASSERT_TRUE(regions[3]->IsUnlocked());
    // The first city has a neighbour on one side only, so two pages are drawn; the third, selected
    // below, has three.
    EXPECT_TRUE(drawn(0) && drawn(1));
    EXPECT_FALSE(drawn(2) || drawn(3));
    regions.SetSelected(regions[2]);
    RunFrames();
    EXPECT_TRUE(drawn(1) && drawn(2) && drawn(3));
    EXPECT_FALSE(drawn(0));

    regions.SetSelected(regions[0]);
    RegionData& first = *regions[0];
    ASSERT_EQ(first.SelectedLevelType(), LevelData::Type::Normal);
    engine::Toggle& special = *pages.at(0)->FindChild("Anchors/Special/Pin")->GetComponent<engine::Toggle>();
    // While this flag is up, tapping a pin must not change the chosen type. It is shared by the
    // whole game, so it has to be lowered again before the test ends.
    App::beTutorialMapPVP = true;
    special.SetValue(true);
    EXPECT_EQ(first.SelectedLevelType(), LevelData::Type::Normal);
    App::beTutorialMapPVP = false;
    // The same tap as before now works, so the refused one must not have left the pin switched on.
    special.SetValue(true);
    EXPECT_EQ(first.SelectedLevelType(), LevelData::Type::Special);
    // Tapping the chosen pin again leaves it chosen.
    special.SetValue(false);
    EXPECT_TRUE(special.Value());
    EXPECT_EQ(first.SelectedLevelType(), LevelData::Type::Special);
}

TEST_F(Missions, PinsDrawTheSelectedCitysProgressAndAFinishedStoryStillShowsItsBar) {
    OpenMap(0, false);
    auto& regions = User().Regions();
    const auto pages = At("Windows/Missions/Map/Regions/Content").Children();
    engine::SceneObject& story = *pages.at(0)->FindChild("Anchors/Main/Pin");
    engine::SceneObject& special = *pages.at(0)->FindChild("Anchors/Special/Pin");
    const auto fill = [&] {
        return story.FindChild("Progress/Fill")->GetComponent<engine::SpriteFace>()->FillAmount();
    };
    // The return type is spelled out because a lambda would otherwise return the object by value
    // and not a reference to it.
    const auto mark = [&](int slot) -> engine::SceneObject& {
        return *special.FindChild("Marks/Row/Mark" + std::to_string(slot));
    };

    LevelList& normal = regions[0]->NormalLevels();
    for (int number = 0; number < 7; ++number) normal[number]->Win();
    // Wins the second operation and leaves the first open, which shows that a mark stands for its
    // own operation and not for the number won.
    regions[0]->SpecialLevels()[1]->Win();
    regions.SetSelected(regions[0]);
    RunFrames();
    // Seven wins fill seven parts out of the number of story missions in the city, so with 14
    // missions the bar would stand at one half.
    EXPECT_NEAR(fill(), 7.0f / static_cast<float>(normal.Count()), 1e-4);
    EXPECT_FALSE(mark(0).FindChild("Won")->IsActiveSelf());
    EXPECT_TRUE(mark(1).FindChild("Won")->IsActiveSelf());
    EXPECT_TRUE(mark(5).IsActiveSelf());

    // Without the debug switch a finished story keeps its full bar and never shows its mark.
    for (const auto& level : normal) level->Win();
    for (const auto& level : regions[0]->SpecialLevels()) level->Win();
    // Selecting another city and coming back makes the pins draw again with the new wins.
    regions.SetSelected(regions[1]);
    RunFrames();
    regions.SetSelected(regions[0]);
    RunFrames();
    EXPECT_NEAR(fill(), 1, 1e-4);
    EXPECT_TRUE(story.FindChild("Progress")->IsActiveSelf());
    EXPECT_FALSE(story.FindChild("Done")->IsActiveSelf());

    // The first city's pins draw the selected city's lists: five operations leave the sixth slot out.
    ASSERT_EQ(regions[1]->SpecialLevels().Count(), 5);
    regions.SetSelected(regions[1]);
    RunFrames();
    EXPECT_FALSE(mark(5).IsActiveSelf());
    EXPECT_TRUE(mark(4).IsActiveSelf());
}

TEST_F(Missions, TheCanvasRequirementListFollowsTheWeaponButItsRowsKeepTheirLook) {
    OpenMap();
    // The list gets a single row to begin with, named by its path under the list, and the
    // component has to make any others it needs from that.
    const auto list = Spawn(R"({"name": "Requirements", "components": [{"$type": "Menu.UMissionRequireParam",
        "_paramsRoot": "Rows", "weaponInfoParamComparers": ["Rows/Row"]}],
        "children": [{"name": "Rows", "children": [{"name": "Row", "components": [{"$type": "Menu.WeaponInfoComparer",
            "_category": "Shotgun"}]}]}]})");
    list->SetParent(&*root, engine::KeepPose::Local);
    RunFrames();
    const auto requirements = list->GetComponent<Menu::UMissionRequireParam>();
    EXPECT_EQ(requirements->SelectedWeapon(), User().SelectedWeapon());

    // Three requirements turn the one row into three.
    requirements->SetInit({{.paramType = WeaponParam::Damage}, {.paramType = WeaponParam::MaxZoom}, {}});
    const engine::SceneObject& rows = *list->FindChild("Rows");
    ASSERT_EQ(rows.ChildCount(), 3);
    // A shorter list does not take rows away: after one requirement, the three rows made before
    // are still there.
    requirements->SetInit({{}});
    EXPECT_EQ(rows.ChildCount(), 3);

    engine::Ref<WeaponData> other;
    for (const auto& weapon : User().AllWeapons()) {
        if (weapon != User().SelectedWeapon() && weapon->WeaponCategory() == WeaponCategory::Shotgun) other = weapon;
    }
    // The next steps need a second shotgun besides the selected one; without it there would be no
    // change of weapon to follow.
    ASSERT_TRUE(other);
    other->SetAmount(1);
    User().SetSelectedWeapon(other);
    requirements->SetSelectedUpgradePartName("Clip");
    RunFrames();
    EXPECT_EQ(requirements->SelectedWeapon(), other);
    // The new weapon is taken up, as checked above, yet no row is hidden because of it.
    for (const auto& row : rows.Children()) EXPECT_TRUE(row->IsActiveSelf());
}

/// The installed manifest, with one bundle left to download from the host.
void LeaveToDownload(test::FakeServices& services, const std::string& name) {
    // Follows the link to the running program, so the content is found beside it whatever the
    // working directory. This path exists on Linux only, and read_symlink throws if it cannot be
    // read.
    const auto installed = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/Bundles/Manifest";
    std::ifstream file(installed);
    const engine::Json manifest = engine::Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    engine::Json bundles;
    // Taken by value, so the entry can be altered and moved into the new list while the manifest
    // that was read stays as it is.
    for (engine::Json bundle : manifest.At("Bundles").Items()) {
        if (bundle.At("Name").AsString() == name) bundle.Set("Included", false);
        bundles.Append(std::move(bundle));
    }
    // The version is stored along with the manifest so that the two match; both have to be in
    // place before the game starts and reads them.
    services.preferences.SetInt("myVersion", Bundles::curVersion);
    services.preferences.SetString(Bundles::PrefsKeyManifestCacheData, engine::Json().Set("Bundles", bundles).Dump());
}

TEST_F(Missions, ACityPageTriesAFailedDownloadAgainEveryTwoSecondsUntilItArrives) {
    const std::string bundle = "RegionScenesDunmara_Missions";
    // Called before OpenMap, since the game reads the manifest as it starts.
    LeaveToDownload(services, bundle);
    // Mobile data keeps the menus' own background caching out of the count.
    services.web.mobileData = true;
    std::vector<double> tries;
    // The address is matched in lower case, so the bundle's name is lowered here and again for the
    // later answer. Each request is noted with its real time and then fails.
    services.web.Handle(engine::text::ToLower(bundle), [&](const engine::WebQuery&, engine::WebResponse& response) {
        tries.push_back(engine::Time::RealNow());
        response.Fail("No route to host");
    });
    OpenMap();
    RegionData& city = *User().Regions()[1];
    // Makes sure that the bundle belongs to this city; otherwise its failure would say nothing
    // about the city's page.
    ASSERT_THAT(App::GetBundles()->GetRegionBundles(&city),
                testing::Contains(testing::Field(&Bundles::Bundle::Name, bundle)));
    const RegionDownloadStatus& status =
        *At("Windows/Missions/Map/Regions/Content").Children().at(1)->GetComponentInChildren<RegionDownloadStatus>();
    ASSERT_TRUE(RunUntil([&] { return status.ErrorShowing(); }));

    // Drops the tries made while the error was coming up, so that the gaps measured are those of
    // the steady rhythm.
    tries.clear();
    RunSeconds(9);
    // Nine seconds at one try every two seconds hold at least four, which gives the loop three
    // gaps to compare.
    ASSERT_GE(tries.size(), 4u);
    for (size_t i = 1; i < tries.size(); ++i) EXPECT_NEAR(tries[i] - tries[i - 1], 2, 0.2) << i;
    EXPECT_TRUE(status.ErrorShowing());

    // From here the host delivers a proper archive. Nothing asks for it by hand, so it is the next
    // regular try that must fetch it, and five seconds leave room for two.
    services.web.Answer(engine::text::ToLower(bundle), test::ZipBytes({{bundle + "/Note.txt", "back"}}));
    EXPECT_TRUE(RunUntil([&] { return city.IsCached() && !status.ErrorShowing(); }, 5));
}

}  // namespace
