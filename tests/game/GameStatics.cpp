// The game's statics that live as long as the process, as they would on a phone, put back after every test. A test
// starts the game afresh, but in the same process as the tests before it.

#include <gtest/gtest.h>

#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/time/TimeDataManager.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPSettle.h"
#include "game/arena/ranks/ICommonRank.h"
#include "game/hud/widgets/SkullCoin.h"
#include "game/menus/canvas/PanelHome.h"
#include "game/menus/home/Home.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/bridge/SDKBaseLink.h"
#include "game/sdk/gifts/UShowGiftsBoxManager.h"
#include "game/sdk/logs/ULogPage.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/ranks/URank.h"
#include "game/tools/UDataSupport.h"
#include "game/tools/UTools.h"
#include "game/tools/data/UGameEventDispatcher.h"
#include "game/tools/display/UButton.h"
#include "game/tools/language/ULanguageInf.h"
#include "game/tools/pools/UResourceManager.h"
#include "game/ui/bars/TopBarUI.h"
#include "support/ProcessState.h"

struct GameTimeStatics {
    static bool Restore() {
        return test::RestoreAfterEveryTest(GameTime::_paused) && test::RestoreAfterEveryTest(GameTime::_timeScale);
    }
};

namespace {

using test::RestoreAfterEveryTest;

[[maybe_unused]] const bool gameTime = GameTimeStatics::Restore();

#define RESTORE_EVENT(event) RestoreAfterEveryTest(event, #event)

[[maybe_unused]] const bool events =
    RESTORE_EVENT(App::SessionStarted) && RESTORE_EVENT(App::LevelLoaded) && RESTORE_EVENT(App::MenusLoaded) &&
    RESTORE_EVENT(App::OnUserIdChanged) && RESTORE_EVENT(App::OnABTestsChanged) &&
    RESTORE_EVENT(TimeDataManager::dayAction) && RESTORE_EVENT(TimeDataManager::weekAction) &&
    RESTORE_EVENT(TimeDataManager::monthAction) && RESTORE_EVENT(AppDateTime::TimeValidated) &&
    RESTORE_EVENT(AppDateTime::OnValidationChanged) && RESTORE_EVENT(AppDateTime::TimeUpdateByDaily) &&
    RESTORE_EVENT(LevelController::OnWin) && RESTORE_EVENT(LevelController::OnFail) &&
    RESTORE_EVENT(SkullCoin::OnDestroyCoin) && RESTORE_EVENT(UTools::UpdateList) &&
    RESTORE_EVENT(UResourceManager::OnResourceLoading) && RESTORE_EVENT(UResourceManager::OnResourceLoadOver) &&
    RESTORE_EVENT(UPayment::OnPayTriggerEvent) && RESTORE_EVENT(UPayment::OnPayEvent) &&
    RESTORE_EVENT(UZentiq::OnInit) && RESTORE_EVENT(UZentiq::OnGotPackageListData) &&
    RESTORE_EVENT(UZentiq::OnGotServerRewardData) && RESTORE_EVENT(UZentiq::OnChannelLoginListener);
#undef RESTORE_EVENT

[[maybe_unused]] const bool flags =
    RestoreAfterEveryTest(App::beRestartGame) && RestoreAfterEveryTest(App::BeTutorialUpdateByFail) &&
    RestoreAfterEveryTest(App::beTutorialMapPVP) && RestoreAfterEveryTest(App::EnabledDailyRewardBoost) &&
    RestoreAfterEveryTest(App::EnabledHeadshotRewardBoost) &&
    RestoreAfterEveryTest(App::EnabledWantedCorrectiveMeasures) &&
    RestoreAfterEveryTest(App::ShouldShowAggressiveUpgradesPopup) &&
    RestoreAfterEveryTest(App::ShouldShowWantedAggressiveTutorials) &&
    RestoreAfterEveryTest(App::tutorialSelectWeaponDataCategory) && RestoreAfterEveryTest(App::selectLevelData) &&
    RestoreAfterEveryTest(LevelController::Data) && RestoreAfterEveryTest(PVPLevelController::preFocusTime) &&
    RestoreAfterEveryTest(GameScreen::PVPSettle::hasUpdateScoreSuccess) &&
    RestoreAfterEveryTest(URankModuleHelper::mPlat) &&
    RestoreAfterEveryTest(UserAppraiseScoreManager::enterLevelTimeBySettltShowAD) &&
    RestoreAfterEveryTest(UserAppraiseScoreManager::DiscountGiftPopByEnterGameTime) &&
    RestoreAfterEveryTest(UserAppraiseScoreManager::DiscountGiftPopTimes) &&
    RestoreAfterEveryTest(Menu::TutorialPopups::BePopGiftByFirstEnterGame) &&
    RestoreAfterEveryTest(ADControl::HasMusicOn) && RestoreAfterEveryTest(SDKInit::beSendEnterGameLog) &&
    RestoreAfterEveryTest(SDKInit::HasVIP) && RestoreAfterEveryTest(SDKInit::beLoadGoogleCharges) &&
    RestoreAfterEveryTest(SDKInit::bePurmart) && RestoreAfterEveryTest(SDKBaseLink::HasMission) &&
    RestoreAfterEveryTest(SDKBaseLink::BeCanMission) && RestoreAfterEveryTest(ULogPageManager::isNewSDK) &&
    RestoreAfterEveryTest(URank::highestScore) && RestoreAfterEveryTest(UShowGiftsBoxManager::Instance()) &&
    RestoreAfterEveryTest(UShowGiftsBoxManager::serverData) && RestoreAfterEveryTest(URank::highestDistance) &&
    RestoreAfterEveryTest(UButton::lastTime) && RestoreAfterEveryTest(UResourceManager::maxCountPerFrame) &&
    RestoreAfterEveryTest(UResourceManager::poolEventFrequency);

// What the title does once in a run. A test is a run of its own, started before the test and whose flags are
// private to the title.
[[maybe_unused]] const bool title = test::AroundEveryTest([]() -> test::Restore {
    return [] {
        Menu::Home::ResetRun();
        Menu::PanelHome::ResetRun();
    };
});

// The values that every top bar shows while the bars are locked, and which of them it shows.
[[maybe_unused]] const bool topBar = test::AroundEveryTest([]() -> test::Restore {
    return [locked = TopBarUI::Locked(), state = TopBarUI::ViewState()] {
        if (!locked) TopBarUI::SetLocked(false);
        TopBarUI::SetViewState(state);
    };
});

std::size_t Count(const std::map<std::string, std::vector<OnEvent>>& listeners) {
    std::size_t count = 0;
    for (const auto& [tag, onTag] : listeners) count += onTag.size();
    return count;
}

// The game's event bus lasts as long as the process and forgets listeners whose owner is gone: whatever a test
// subscribes there must go with it, and what was there before must still be, so that one taken away and another left
// in its place does not pass either.
[[maybe_unused]] const bool eventBus = test::AroundEveryTest([]() -> test::Restore {
    return [before = UGameEventDispatcher::liveListeners()] {
        const auto after = UGameEventDispatcher::liveListeners();
        if (after != before)
            ADD_FAILURE() << "The test changed the listeners on UGameEventDispatcher (" << Count(before) << " before, "
                          << Count(after) << " after): what it subscribes must go with it, and what it found must stay";
    };
});

// What the game or a test hands the publisher's layer: none before the first test.
[[maybe_unused]] const bool publisher = test::AroundEveryTest([]() -> test::Restore {
    return [] {
        UDataSupport::SetInstance(nullptr);
        UZentiq::setLanguageInf(std::make_shared<ULanguageInf>());
    };
});

}  // namespace
