#include <gmock/gmock.h>

#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/RangeBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/time/AppDateTime.h"
#include "game/events/daily/DailyBonus.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/ArsenalWeaponToggle.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/arsenal/books/ArsenalBook.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponShowContent.h"
#include "game/menus/arsenal/stand/WeaponShowUI.h"
#include "game/menus/arsenal/stand/WeaponUpgradeMaxThanks.h"
#include "game/menus/arsenal/stand/WeaponView.h"
#include "game/menus/arsenal/stats/WeaponInfoRecommendedPopup.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfo.h"
#include "game/store/Store.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/windows/DialogPopup.h"
#include "support/MenusTest.h"

namespace {

using testing::ElementsAre;

class ArsenalTest : public MenusTest {
protected:
    void SetUp() override {
        StartGame({"TestController.beUnlockAllLevel=false", "TestController.beClosePushGift=true"});
        for (int level = 0; level < 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
        User().SetSoftCurrency(100000);
        User().SetHardCurrency(5000);
        User().SetSelectedWeapon(Give("Thrush"));
        // Today's login bonus is taken, so that it does not open over the arsenal.
        RunFrames(2);
        App::GetDailyBonus()->CollectBonus();
    }

    static engine::Ref<WeaponData> Weapon(const std::string& name) {
        const auto weapons = User().AllWeapons();
        return *std::ranges::find(weapons, name, &WeaponData::Title);
    }

    static engine::Ref<WeaponData> Give(const std::string& name) {
        Weapon(name)->SetAmount(1);
        return Weapon(name);
    }

    /// A real touch on the middle of the object.
    void TapOn(const engine::SceneObject& object) {
        RunFrames();
        ASSERT_TRUE(object.IsActiveInHierarchy()) << object.Path();
        Tap(engine::Vector2(object.Position()));
        RunSeconds(1);
    }

    /// The next level of the clip, bought for coins on the upgrades screen: it comes by delivery.
    engine::Ref<WeaponData::UpgradablePart> OrderClipOnUpgrades() {
        const auto clip = User().SelectedWeapon()->GetPartUpgrade("Clip");
        clip->BuyApply(3);
        Upgrades().SetSelectedPartName("Clip");
        GoTo("Upgrades");
        App::GetStore()->Buy(clip, {}, StoreCurrency::Soft);
        RunSeconds(1);
        return clip;
    }

    engine::SceneObject& In(const std::string& window, std::string_view name) const {
        return *At(window).FindDescendant(name);
    }
    Menu::Arsenal& Arsenal() const { return *At("Windows/Arsenal").GetComponent<Menu::Arsenal>(); }
    Menu::Upgrades& Upgrades() const { return *At("Windows/Upgrades").GetComponent<Menu::Upgrades>(); }
    static TurnTable& Stand() { return *RifleView::Instance()->Object().GetComponentInChildren<TurnTable>(); }
    static std::string Fitted(std::string_view part) {
        return RifleView::Instance()->StoreWeapon()->GetSlots(part).at(0)->Child(0).Name();
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (Menu::ArsenalWeaponToggle* cell : Arsenal().WeaponToggles()) names.push_back(cell->Data()->Title());
        return names;
    }

    /// Selects the first story mission that suits the weapon but asks for more than it has.
    static engine::Ref<LevelData> SelectDemandingLevel(WeaponData& weapon) {
        for (LevelData* level : User().Regions()[0]->NormalLevels()) {
            if (level->HasRecommendedWeaponCategory(weapon.WeaponCategory())) continue;
            if (!level->IsWeaponEnough(weapon.UpgradedParams())) return Select(*level);
        }
        return nullptr;
    }

    static engine::Ref<LevelData> Select(LevelData& level) {
        User().Regions().SetSelectedLevel(&level);
        return &level;
    }
};

TEST_F(ArsenalTest, ACategoryListsItsWeaponsAndScrollingSelectsTheOneInTheMiddle) {
    GoTo("ArsenalCategories");
    TapOn(In("Windows/ArsenalCategories", "Pistol"));
    EXPECT_THAT(Listed(), ElementsAre("Midge", "Sexton", "Magnate", "Cicada"));
    EXPECT_EQ(RifleView::Instance()->StoreWeapon()->Data(), Weapon("Midge"));

    const engine::Vector2 first = Arsenal().WeaponToggles().front()->Object().Position();
    Press(first);
    for (int step = 1; step <= 20; ++step) Move(first - engine::Vector2(std::min(step, 10) * 21.6f, 0));
    Lift();
    RunSeconds(1);
    EXPECT_EQ(Arsenal().SelectedWeapon(), Weapon("Sexton"));
    TapOn(Arsenal().WeaponToggles()[1]->Object());
    EXPECT_TRUE(Arsenal().WeaponToggles()[1]->Value());
}

TEST_F(ArsenalTest, OpeningSnapsTheListToTheWeaponForOneFrameAndTheSpringComesBackEvenWhenClosedMeanwhile) {
    GoTo("Arsenal");
    auto& centering = *Arsenal().WeaponToggles().front()->Object().Parent()->GetComponent<engine::CenterOnChild>();
    const float usual = centering.SpringStrength();
    ASSERT_LT(usual, 999);
    const auto reopen = [this] {
        Arsenal().Object().SetActive(false);
        Arsenal().Object().SetActive(true);
    };
    const auto snapping = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            RunFrames();
            if (centering.SpringStrength() == 999) return true;
        }
        return false;
    };

    reopen();
    ASSERT_TRUE(snapping());
    EXPECT_EQ(centering.CenteredObject()->GetComponent<Menu::ArsenalWeaponToggle>()->Data(), Weapon("Thrush"));
    RunFrames();
    EXPECT_EQ(centering.SpringStrength(), usual);

    reopen();
    ASSERT_TRUE(snapping());
    Arsenal().Object().SetActive(false);
    EXPECT_EQ(centering.SpringStrength(), usual);
}

TEST_F(ArsenalTest, AListWithoutAGridIsStillBuilt) {
    GoTo("Arsenal");
    engine::DestroyNow(Arsenal().WeaponToggles().front()->Object().Parent()->GetComponent<engine::Grid>());
    Arsenal().SetSelectedCategory(WeaponCategory::Pistol);
    EXPECT_THAT(Listed(), ElementsAre("Midge", "Sexton", "Magnate", "Cicada"));
}

TEST_F(ArsenalTest, ComingBackThroughTheCategoriesListsTheCategoryOfTheWeaponToShow) {
    GoTo("ArsenalCategories");
    TapOn(In("Windows/ArsenalCategories", "Pistol"));
    EXPECT_THAT(Listed(), ElementsAre("Midge", "Sexton", "Magnate", "Cicada"));
    GoTo("ArsenalCategories");
    Arsenal().SetSelectedWeapon(Weapon("Tusker"));
    GoTo("Arsenal");
    EXPECT_EQ(Arsenal().SelectedCategory(), WeaponCategory::Shotgun);
    EXPECT_EQ(Arsenal().SelectedWeapon(), Weapon("Tusker"));
    EXPECT_EQ(Listed().front(), "Tusker");
}

TEST_F(ArsenalTest, ACellShowsASaleAndItsCountdownOnlyWhileTheWeaponIsStillToBeBought) {
    GoTo("ArsenalCategories");
    TapOn(In("Windows/ArsenalCategories", "Pistol"));
    const auto dueIn = [](const char* name, double hours) {
        Weapon(name)->SetDiscount(0.3f);
        Weapon(name)->SetDiscountExpireDate(AppDateTime::UtcNow().AddHours(hours));
    };
    dueIn("Sexton", -1);
    dueIn("Cicada", 5);
    Give("Magnate");
    dueIn("Magnate", 5);
    Arsenal().UpdateUI();
    RunFrames();
    const auto cell = [&](const char* name) -> engine::SceneObject& {
        const auto cells = Arsenal().WeaponToggles();
        return (*std::ranges::find(cells, Weapon(name), &Menu::ArsenalWeaponToggle::Data))->Object();
    };
    const auto shown = [&](const char* name, const char* part) { return cell(name).FindChild(part)->IsActiveSelf(); };
    const auto countdown = [&](const char* name) {
        return cell(name).FindChild("SaleTime")->GetComponent<engine::TextFace>()->Text();
    };
    EXPECT_TRUE(shown("Sexton", "Sale") && shown("Sexton", "SaleTime") && shown("Sexton", "SaleGlow"));
    EXPECT_EQ(countdown("Sexton"), engine::Localization::Get("LastChance"));
    EXPECT_TRUE(shown("Cicada", "SaleTime"));
    EXPECT_NE(countdown("Cicada"), engine::Localization::Get("LastChance"));
    EXPECT_FALSE(shown("Magnate", "Sale") || shown("Magnate", "SaleTime") || shown("Magnate", "SaleGlow"));
    EXPECT_FALSE(shown("Midge", "Sale") || shown("Midge", "SaleTime"));
}

TEST_F(ArsenalTest, WhatCanBeDoneWithAWeaponFollowsFromWhatItIs) {
    Give("Heron");
    GoTo("Arsenal");
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"Thrush", {"Equipped"}},
                                                                      {"Heron", {"Equip"}},
                                                                      {"Marten", {"BuyArea"}},
                                                                      {"Siskin", {"Lock", "Note", "BuyArea", "Locked"}},
                                                                      {"Sovereign", {"Note", "Vip"}}};
    for (const auto& [name, expected] : cases) {
        Arsenal().SetSelectedWeapon(Weapon(name));
        std::vector<std::string> shown;
        for (engine::SceneObject* child : At("Windows/Arsenal/Actions").Children()) {
            if (child->IsActiveSelf()) shown.push_back(child->Name());
        }
        EXPECT_EQ(shown, expected) << name;
    }
    Arsenal().SetSelectedWeapon(Weapon("Heron"));
    TapOn(At("Windows/Arsenal/Actions/Equip"));
    EXPECT_EQ(User().SelectedWeapon(), Weapon("Heron"));
}

TEST_F(ArsenalTest, AnOfferIsListedAloneAndLeavingItTakesItsDiscount) {
    GoTo("Hub");
    GoTo("Arsenal");
    Weapon("Plover")->SetDiscount(0.5f);
    Arsenal().SetOffer(Weapon("Plover"));
    EXPECT_THAT(Listed(), ElementsAre("Plover"));
    for (const char* answer : {"Ok", "Cancel"}) {
        EXPECT_EQ(Weapon("Plover")->Discount(), 0.5f);
        PressBack();
        RunSeconds(1);
        ASSERT_TRUE(IsShown("Windows/Arsenal"));
        TapOn(In("Popups/ButtonDialog", answer));
    }
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Windows/Arsenal"));
    EXPECT_EQ(Weapon("Plover")->Discount(), 0);
}

TEST_F(ArsenalTest, BuyingAnOfferEndsItAndAPromotionEndsWithTheWindow) {
    GoTo("Arsenal");
    Weapon("Plover")->SetDiscount(0.5f);
    Arsenal().SetOffer(Weapon("Plover"));
    Give("Plover");
    EXPECT_FALSE(Arsenal().Offer());
    EXPECT_TRUE(Menu::Control::Instance()->CanGoBack().Allows());

    Arsenal().SetWeaponShowList(std::vector{Weapon("Tusker"), Weapon("Midge")});
    Arsenal().UpdateUI();
    EXPECT_THAT(Listed(), ElementsAre("Tusker", "Midge"));
    EXPECT_EQ(Arsenal().SelectedWeapon(), Weapon("Tusker"));
    GoTo("WeaponBooks");
    EXPECT_FALSE(Arsenal().WeaponShowList());
}

TEST_F(ArsenalTest, TheBooksOpenTheArsenalAtTheChosenWeaponWhateverWasListedBefore) {
    GoTo("Arsenal");
    const auto firstBook = [&] { return At("Windows/WeaponBooks/Pages/Content").Child(0).GetComponent<ArsenalBook>(); };
    for (const auto& [tab, name] : {std::pair{"Special", "Hush"}, {"Shotgun", "Tusker"}}) {
        TapOn(At("Windows/Arsenal/Books"));
        EXPECT_EQ(firstBook()->Data(), Weapon("Thrush"));
        TapOn(In("Windows/WeaponBooks/Header", tab));
        TapOn(In("Windows/WeaponBooks/Header", tab));
        TapOn(firstBook()->Object());
        EXPECT_EQ(Arsenal().SelectedWeapon(), Weapon(name));
    }
}

// The authored stand rests still between drags, so a stand of the same make with an idle spin of its own, dragged by
// the same finger, shows that it slows to its idle speed and no further, in the drag's direction.
TEST_F(ArsenalTest, TheStandSpinsWithADragAndSlowsToItsIdleSpeed) {
    GoTo("Arsenal");
    constexpr float Idle = 12;
    TurnTable& spinning = *Spawn(fmt::format(R"({{"name": "SpinningStand", "components": [{{"$type": "TurnTable",
        "_startRotationSpeed": {}, "_sensivity": 16000, "_acceleration": 14, "_maxRotation": 540, "_friction": 2.2}}]}})",
                                             Idle))
                               ->GetComponent<TurnTable>();
    RunFrames();
    const auto speeds = [&] {
        const float authored = Stand().CurrentAngle(), own = spinning.CurrentAngle();
        RunFrames();
        return std::pair(engine::DeltaAngle(authored, Stand().CurrentAngle()) / static_cast<float>(FrameSeconds),
                         engine::DeltaAngle(own, spinning.CurrentAngle()) / static_cast<float>(FrameSeconds));
    };
    EXPECT_NEAR(speeds().second, Idle, 0.01f * Idle);
    Press({-400, 0});
    spinning.OnPress(true);
    for (int step = 1; step <= 10; ++step) Move({-400 + 30 * step, 0});
    spinning.OnPress(false);
    Lift();
    const auto [draggedAuthored, draggedOwn] = speeds();
    EXPECT_LT(draggedAuthored, -30);
    EXPECT_LT(draggedOwn, -20 * Idle);
    RunSeconds(5);
    const auto [restingAuthored, restingOwn] = speeds();
    EXPECT_NEAR(restingAuthored, 0, 0.05f);
    EXPECT_NEAR(restingOwn, -Idle, 0.1f * Idle);
}

TEST_F(ArsenalTest, APartsTabLocksTheStandAndPreviewsTheNextLevelUntilTheScreenCloses) {
    GoTo("Hub");
    GoTo("Upgrades");
    const std::string ownScope = Fitted("Scope");
    TapOn(In("Windows/Upgrades", "Scope"));
    EXPECT_NE(Fitted("Scope"), ownScope);
    EXPECT_NEAR(Stand().CurrentAngle(), 270, 1);
    EXPECT_TRUE(In("Windows/WeaponInfo/Side", "MaxZoom").FindChild("Change")->IsActiveInHierarchy());

    TapOn(In("Windows/Upgrades", "Clip"));
    EXPECT_EQ(Fitted("Scope"), ownScope);
    const auto bar = [&](const char* name) {
        return In("Windows/WeaponInfo/Side", "ReloadTime").FindChild(name)->GetComponent<engine::RangeBase>()->Value();
    };
    EXPECT_LT(bar("Now"), bar("Next"));

    Upgrades().SetSelectedPartName("Scope");
    GoTo("Arsenal");
    EXPECT_EQ(Fitted("Scope"), ownScope);
    EXPECT_FALSE(Stand().Lock());
}

// Each part's view shows the whole weapon, stock to muzzle, with what lies beside it on the stand, inside the room
// that the panels leave: for the longest rifle and the smallest pistol, on a wide screen and a square one.
TEST_F(ArsenalTest, EveryPartsViewKeepsTheWholeWeaponInsideTheRoomBetweenThePanels) {
    const auto camera = RifleView::Instance()->Object().FindDescendant("StandCamera")->GetComponent<engine::Camera>();
    for (const engine::Vector2& size : {engine::Vector2(1280, 720), engine::Vector2(800, 600)}) {
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const char* weapon : {"Mastodon", "Thrush", "Midge"}) {
            User().SetSelectedWeapon(Give(weapon));
            GoTo("Hub");
            GoTo("Upgrades");
            for (const char* part : {"Body", "Muzzle", "Grip", "Scope", "Clip", "Ammo", "Silencer"}) {
                TapOn(In("Windows/Upgrades", part));
                RunSeconds(1);
                engine::Bounds seen = engine::Bounds::FromCorners(engine::Vector3(1), engine::Vector3(0));
                for (const engine::Renderer* model :
                     RifleView::Instance()->StoreWeapon()->Object().GetComponentsInChildren<engine::Renderer>()) {
                    const engine::Bounds box = model->WorldBounds();
                    for (int corner = 0; corner < 8; ++corner) {
                        const engine::Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
                        const engine::Vector3 point = camera->WorldToViewportPoint(box.center + box.extents * sign);
                        seen.Encapsulate(engine::Vector3(point.x, point.y, 0.5f));
                    }
                }
                const std::string where = fmt::format("{} {} at {}x{}", weapon, part, size.x, size.y);
                EXPECT_GE(seen.Min().x, 0.02f) << where;
                EXPECT_GE(seen.Min().y, 0.02f) << where;
                EXPECT_LE(seen.Max().x, 0.98f) << where;
                EXPECT_LE(seen.Max().y, 0.98f) << where;
                // Not a speck in the middle either.
                EXPECT_GE(seen.Size().x, 0.3f) << where;
            }
        }
    }
}

TEST_F(ArsenalTest, OpenedForAMissionTheUpgradesKeepChoosingTheBestPartUntilItIsMet) {
    const auto weapon = User().SelectedWeapon();
    const auto level = SelectDemandingLevel(*weapon);
    Upgrades().SetShowMissionRecommended(true);
    GoTo("Upgrades");
    const auto rows = In("Windows/WeaponInfo/Demands", "Rows").GetComponent<engine::Grid>();
    EXPECT_TRUE(rows->Items().front()->FindChild("Advised")->IsActiveSelf());
    EXPECT_TRUE(rows->Items().back()->FindChild("Ok")->IsActiveSelf());

    // How brightly the part's models light up, 0 when they do not.
    const auto flashOf = [](const std::string& part) {
        float strongest = 0;
        for (engine::SceneObject* slot : RifleView::Instance()->StoreWeapon()->GetSlots(part)) {
            for (engine::Renderer* renderer : slot->GetComponentsInChildren<engine::Renderer>()) {
                for (const auto& material : renderer->OwnMaterials()) {
                    if (material && material->HasProperty("_AddColor"))
                        strongest = std::max(strongest, material->GetColor("_AddColor").a);
                }
            }
        }
        return strongest;
    };
    for (int step = 0; step < 30 && !level->IsWeaponEnough(weapon->UpgradedParams()); ++step) {
        const std::string part = Upgrades().SelectedPartName();
        ASSERT_NE(part, "Silencer");
        EXPECT_EQ(flashOf(part), 0);
        weapon->GetPartUpgrade(part)->BuyApply(1);
        EXPECT_TRUE(Upgrades().GetComponent<engine::AudioSource>()->IsPlaying()) << "the upgrade sound";
        EXPECT_FALSE(IsShown("Windows/Upgrades/Actions/BuyArea"));
        RunSeconds(0.2);
        EXPECT_GT(flashOf(part), 0) << part;
        RunSeconds(0.8);
        EXPECT_TRUE(IsShown("Windows/Upgrades/Actions/BuyArea"));
        RunSeconds(2);
    }
    EXPECT_TRUE(level->IsWeaponEnough(weapon->UpgradedParams()));
}

TEST_F(ArsenalTest, TheFreeUpgradeIsGivenOnceAndNeverTakesAStepThatIsPaidFor) {
    const auto clip = User().SelectedWeapon()->GetPartUpgrade("Clip");
    const auto startTutorial = [&] {
        GoTo("Hub");
        App::BeTutorialUpdateByFail = true;
        Upgrades().SetSelectedPartName("Clip");
        GoTo("Upgrades");
    };
    startTutorial();
    TapOn(In("Windows/Upgrades", "Free"));
    EXPECT_EQ(clip->GetUpgradeLevel(), 1);
    EXPECT_FALSE(In("Windows/Upgrades", "Free").IsActiveInHierarchy());

    clip->BuyApply(clip->MaxLevel() - 2);
    App::GetStore()->Buy(clip, {}, StoreCurrency::Soft);
    startTutorial();
    EXPECT_FALSE(App::BeTutorialUpdateByFail);
    EXPECT_FALSE(In("Windows/Upgrades", "Free").IsActiveInHierarchy());
    EXPECT_FALSE(IsShown("Windows/Upgrades/Actions/Maxed"));
    App::GetStore()->DeliverOrder(clip);
    EXPECT_TRUE(IsShown("Windows/Upgrades/Actions/Maxed"));
}

/// Without a network from the start, so that nobody ever confirms the time.
class OfflineArsenalTest : public ArsenalTest {
protected:
    void SetUp() override {
        services.web.reachable = false;
        ArsenalTest::SetUp();
    }
};

TEST_F(OfflineArsenalTest, AClipWithNothingToSellEndsTheFreeUpgradeSoThatBackLeaves) {
    ASSERT_FALSE(AppDateTime::Validated());
    const auto clip = User().SelectedWeapon()->GetPartUpgrade("Clip");
    clip->BuyApply(3);
    App::GetStore()->Buy(clip, {}, StoreCurrency::Soft);
    const auto order = App::GetStore()->GetPendingOrderForItem(clip);
    ASSERT_TRUE(order && !order->IsReady());
    // Past its ready time: it can be neither skipped nor collected.
    services.clock.Advance(engine::TimeSpan::FromDays(1));
    RunSeconds(2);
    ASSERT_FALSE(order->IsReady());

    GoTo("Hub");
    App::BeTutorialUpdateByFail = true;
    Upgrades().SetSelectedPartName("Clip");
    GoTo("Upgrades");
    EXPECT_FALSE(IsShown("Windows/Upgrades/Actions/BuyArea"));
    EXPECT_FALSE(In("Windows/Upgrades", "Free").IsActiveInHierarchy());
    EXPECT_FALSE(App::BeTutorialUpdateByFail);
    App::BeTutorialUpdateByFail = false;
    Menu::Control::Instance()->BackAction();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Windows/Hub"));
}

TEST_F(OfflineArsenalTest, TheSkipOfAPartOnItsWayFollowsTheDevicesClockAndGoesWhenItLapses) {
    const auto clip = OrderClipOnUpgrades();
    ASSERT_TRUE(App::GetStore()->GetPendingOrderForItem(clip));
    const auto& panel = *In("Windows/Upgrades", "BuyArea").GetComponentInChildren<Menu::BuyPanel>();
    const engine::SceneObject& skip = *panel.Object().FindDescendant("Instant");
    const auto price = [&] { return skip.GetComponentInChildren<engine::Label>()->Text(); };
    ASSERT_TRUE(skip.IsActiveInHierarchy());
    const std::string fullPrice = price();

    services.clock.Advance(engine::TimeSpan::FromSeconds(clip->DeliveryTime().TotalSeconds() * 0.9));
    RunSeconds(1.5);
    ASSERT_FALSE(AppDateTime::Validated());
    EXPECT_TRUE(skip.IsActiveInHierarchy());
    EXPECT_NE(price(), fullPrice) << "the price shown is the price charged";

    // Nobody confirms the time, so the order does not turn ready; a skip shown now would do nothing when pressed.
    services.clock.Advance(engine::TimeSpan::FromSeconds(clip->DeliveryTime().TotalSeconds() * 0.2));
    RunSeconds(1.5);
    EXPECT_FALSE(App::GetStore()->GetPendingOrderForItem(clip)->IsReady());
    EXPECT_FALSE(skip.IsActiveInHierarchy());
    EXPECT_FALSE(Menu::BuyPanel::Holds(panel.EnabledOptions(), Menu::BuyPanel::Options::Instant));
}

/// "Deliver it now?" left open over a part on its way: with the network, whose server confirms the time and whose
/// store reports the order each second, and without, where the panels follow the device's clock themselves.
class SkipConfirmationTest : public ArsenalTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        services.web.reachable = GetParam();
        ArsenalTest::SetUp();
        ASSERT_EQ(AppDateTime::Validated(), GetParam());
        _clip = OrderClipOnUpgrades();
        ASSERT_TRUE(App::GetStore()->GetPendingOrderForItem(_clip));
        TapOn(In("Windows/Upgrades", "Instant"));
        ASSERT_TRUE(IsShown("Popups/Confirmation"));
        _diamonds = User().HardCurrency();
    }

    engine::SceneObject& Confirm() const { return In("Popups/Confirmation", "Instant"); }
    int PriceShown() const { return std::stoi(Confirm().GetComponentInChildren<engine::Label>()->Text()); }
    /// Lets that share of the wait go by, and the panels catch up.
    void Wait(double share) {
        services.clock.Advance(engine::TimeSpan::FromSeconds(_clip->DeliveryTime().TotalSeconds() * share));
        RunSeconds(1.5);
    }

    engine::Ref<WeaponData::UpgradablePart> _clip;
    int _diamonds = 0;
};

INSTANTIATE_TEST_SUITE_P(, SkipConfirmationTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

TEST_P(SkipConfirmationTest, ConfirmTakesThePriceThatTheConfirmationShowsWhenItIsPressed) {
    const int atFirst = PriceShown();
    Wait(0.6);
    const int shown = PriceShown();
    ASSERT_LT(shown, atFirst) << "the confirmation follows the clock";
    TapOn(Confirm());
    EXPECT_FALSE(IsShown("Popups/Confirmation"));
    EXPECT_FALSE(App::GetStore()->GetPendingOrderForItem(_clip));
    EXPECT_EQ(User().HardCurrency(), _diamonds - shown);
}

TEST_P(SkipConfirmationTest, AWaitThatLapsesWhileItIsOpenClosesItUnpaid) {
    Wait(1.1);
    EXPECT_FALSE(IsShown("Popups/Confirmation")) << "its confirm button went with the skip";
    EXPECT_EQ(User().HardCurrency(), _diamonds);
    const auto order = App::GetStore()->GetPendingOrderForItem(_clip);
    ASSERT_TRUE(order);
    // Where the time is confirmed the part can be collected; where not, it waits for the network.
    EXPECT_EQ(order->IsReady(), GetParam());
    EXPECT_EQ(IsShown("Windows/Upgrades/Actions/BuyArea"), GetParam());
}

TEST_F(ArsenalTest, AShotgunMissionProposesTheStrongestOwnedShotgunThatWillDo) {
    using Popup = Menu::WeaponInfoRecommendedPopup;
    const auto levels = User().Regions()[0]->AllLevels();
    const auto closeWork =
        std::ranges::find(levels, std::vector{WeaponCategory::Shotgun}, &LevelData::AllowedWeaponCategories);
    ASSERT_NE(closeWork, levels.end());
    Select(**closeWork);
    ASSERT_TRUE(Popup::WeaponCategoryRequired());
    Give("Bulwark");
    EXPECT_FALSE(Popup::WeaponCategoryRequiredHasWeapon()) << "its tier is not usable yet";
    Give("Tusker")->MaximizeUpgrades();
    Give("Drover");
    EXPECT_EQ(Popup::WeaponCategoryRequiredHasWeapon(), Weapon("Tusker"));
    Weapon("Drover")->MaximizeUpgrades();
    EXPECT_EQ(Popup::WeaponCategoryRequiredHasWeapon(), Weapon("Drover"));
}

TEST_F(ArsenalTest, APopupsWeaponMovesWhilePausedAndHidesUnderAnotherPopup) {
    GoTo("Arsenal");
    auto& thanks = *At("Popups/UpgradeMaxThanks").GetComponent<Menu::WeaponUpgradeMaxThanks>();
    engine::Time::SetScale(0);
    thanks.Show(Give("Heron"), "Heron", "", true, {});
    RunSeconds(0.2);
    const engine::SceneObject& slot = In("Popups/UpgradeMaxThanks", "Slot");
    const float size = slot.LocalScale().x;
    RunSeconds(1.5);
    EXPECT_GT(slot.LocalScale().x, size);
    EXPECT_FALSE(slot.FindDescendant("ClipSlot")->Child(0).IsActiveSelf());

    auto& dialog = *At("Popups/Dialog").GetComponent<Menu::DialogPopup>();
    dialog.Show();
    RunSeconds(1);
    EXPECT_FALSE(In("Popups/UpgradeMaxThanks", "Lens").IsActiveSelf());
    dialog.Dismiss();
    RunSeconds(1);
    EXPECT_TRUE(In("Popups/UpgradeMaxThanks", "Lens").IsActiveSelf());

    TapOn(In("Popups/UpgradeMaxThanks", "Equip"));
    RunSeconds(1);
    EXPECT_EQ(User().SelectedWeapon(), Weapon("Heron"));
    EXPECT_TRUE(IsShown("Windows/Hub"));
}

TEST_F(ArsenalTest, EachSmallViewHoldsOneModelWithNothingBesideIt) {
    MountFixtures();
    const auto views = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Arsenal/Views"), root);
    for (const char* name : {"Heron", "Midge"}) {
        views->GetComponentInChildren<Menu::WeaponShowUI>()->SetWeapon(Weapon(name));
        views->GetComponentInChildren<WeaponView>()->SetWeapon(Weapon(name));
        views->GetComponentInChildren<WeaponShowContent>()->RefreshWeapon(Weapon(name));
        RunSeconds(1);
    }
    const auto models = views->GetComponentsInChildren<WeaponStore>();
    ASSERT_EQ(models.size(), 3u);
    for (WeaponStore* model : models) {
        EXPECT_EQ(model->Data(), Weapon("Midge"));
        EXPECT_EQ(model->GetSlots("Ammo").at(0)->ChildCount(), 0);
        EXPECT_EQ(model->GetSlots("Muzzle").at(0)->IsActiveSelf(), model != models[0]);
    }
    EXPECT_EQ(models[2]->GetSlots("Scope").at(0)->Child(0).Layer(), root->Layer());
}

class CanvasWeaponInfo : public MenusTest {};

TEST_F(CanvasWeaponInfo, IsMadeOnceWithARowForEachStatAndStaysActiveWhenPlayedOut) {
    StartGame({"TestController.ChangeUIDirection=true"});
    const auto block = Menu::UWeaponInfo::instance();
    block->SetSelectedWeapon(User().FirstWeapon());
    block->SetEnter(true);
    RunSeconds(1);
    const float shownAt = block->Object().FindDescendant("Stats")->Position().x;
    EXPECT_EQ(Menu::UWeaponInfo::instance(), block);
    EXPECT_EQ(block->Object().GetComponentsInChildren<Menu::UWeaponInfoParam>().size(), 6u);
    EXPECT_EQ(block->Object().FindDescendant("Targets")->ChildCount(), 6);

    block->SetEnter(false);
    RunSeconds(1);
    EXPECT_GT(block->Object().FindDescendant("Stats")->Position().x, shownAt + 400);
    EXPECT_TRUE(block->Object().IsActiveInHierarchy());
}

}  // namespace
