/*
 * Wraps the win panel: calls go down to it, and its Next and Retry events come back up as events
 * of this class. Enabling the screen also shows the top bar and reports the win. The panel is used
 * without a null check, so it must be set.
 */
#include "game/hud/endgame/WinChooser.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/levels/LevelData.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/endgame/WinMission.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/sdk/SDKInit.h"
#include "game/tools/UDataSupport.h"

namespace GameScreen {

REGISTER_TYPE(WinChooser);

void WinChooser::Reflect(engine::Type<WinChooser>& type) {
    type.Field("winWithVideo", &WinChooser::winWithVideo)
        .Field("_topBar", &WinChooser::_topBar)
        .Field("_optionBtn", &WinChooser::_optionBtn);
}

void WinChooser::SetInfo(const std::string& winMessage, const RewardsData::Info& rewards, bool firstWin,
                         int levelIndex) {
    winWithVideo->SetInfo(winMessage, rewards, firstWin, levelIndex);
}

void WinChooser::SetLockButtons(bool locked) {
    winWithVideo->SetLockButtons(locked);
}

bool WinChooser::OngoingCoinAnimation() const {
    return winWithVideo->OngoingHeadshotCoinAnimation();
}

void WinChooser::DisableVideoButton() {
    winWithVideo->DisableVideoButton();
}

void WinChooser::OnWake() {
    winWithVideo->Object().SetActive(true);
    // Subscribing on wake and not on enable keeps one handler per event, however often the screen
    // is shown again.
    winWithVideo->Next.Add(this, [this] { Next(); });
    winWithVideo->Retry.Add(this, [this] { Retry(); });
}

void WinChooser::OnEnable() {
    winWithVideo->Object().SetActive(true);
    ShowIfSet(_topBar, true);
    ShowOptionsButtonIfDue(_optionBtn);
    // The report includes the mission reward only if SetInfo has already run; before that,
    // CoinsBeforeBoost() counts it as 0.
    ReportWin();
}

void WinChooser::OnDisable() {
    ShowIfSet(_topBar, false);
}

void WinChooser::ReportWin() const {
    constexpr int LastUnreportedLevel = 8;
    ReportGameOver(true, winWithVideo->CoinsBeforeBoost());
    if (TestController::Switches().showLog) {
        engine::Log::Error("SendGameOverLog   {}", UDataSupport::Instance()->CurrentGameLevel());
    }
    const auto level = App::CurrentLevel();
    // Level 9 is the first normal level to send the event; 8 and below, and other level types,
    // send none.
    if (level->LevelType() == LevelData::Type::Normal && level->Number() > LastUnreportedLevel)
        SDKInit::SendFBEventByLevel();
}

}  // namespace GameScreen
