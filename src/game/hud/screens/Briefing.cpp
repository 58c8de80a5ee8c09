/*
 * Fills the briefing screen, logs two steps of the player's progress and raises StartMission when
 * the player is ready. OnEnable and OnDisable bracket a showing of the screen: the first brings up
 * the top bar and restarts the tweens, the second hides the bar and clears a log flag that SDKInit
 * holds for the whole program.
 */
#include "game/hud/screens/Briefing.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/sdk/SDKInit.h"

namespace GameScreen {
namespace {

// Two of these values are both 8 but go to different log calls, so they are separate sequences and
// can't be merged into one constant.
constexpr int FunnelStepBriefingShown = 7;
constexpr int FunnelStepMissionStarted = 8;
constexpr int LoadingStepLevelLoaded = 8;

}  // namespace

REGISTER_TYPE(Briefing);

void Briefing::Reflect(engine::Type<Briefing>& type) {
    type.Field("_title", &Briefing::_title)
        .Field("_titleTX", &Briefing::_titleTX)
        .Field("_briefing", &Briefing::_briefing)
        .Field("_briefingTX", &Briefing::_briefingTX)
        .Field("_briefShort", &Briefing::_briefShort)
        .Field("_briefShortTX", &Briefing::_briefShortTX)
        .Field("_btnStart", &Briefing::_btnStart)
        .Field("_topBar", &Briefing::_topBar)
        .Field("_optionBtn", &Briefing::_optionBtn)
        .Field("_extraTweeners", &Briefing::_extraTweeners)
        .Field("hintTournamentStartGame", &Briefing::hintTournamentStartGame)
        .Field("_regionPreviewPortrait", &Briefing::_regionPreviewPortrait);
    type.Method("OnStartMission", &Briefing::OnStartMission);
}

void Briefing::SetInfo(const std::string& title, const std::string& briefShort, const std::string& briefing) {
    // Each text goes to a pair of widgets, a toolkit Label and a CanvasText, so a scene may use
    // either kind.
    WriteIfSet(_title, _titleTX, title);
    WriteIfSet(_briefShort, _briefShortTX, briefShort);
    WriteIfSet(_briefing, _briefingTX, briefing);
}

void Briefing::OnEnable() {
    ShowIfSet(_topBar, true);
    RestartAll(_extraTweeners);
    ShowSelectedRegion(_regionPreviewPortrait);
    ShowOptionsButtonIfDue(_optionBtn);
    SDKInit::SendEnterGameLog(FunnelStepBriefingShown, false);
    SDKInit::SendDownLoadBundleLog(LoadingStepLevelLoaded);
}

void Briefing::OnDisable() {
    ShowIfSet(_topBar, false);
    SDKInit::beSendEnterGameLog = false;
}

void Briefing::OnFrame() {
    // A disabled start button blocks the back key as well. The button is read only on a frame with
    // a back press, and must be set by then.
    if (BackKeyPressed() && _btnStart->IsEnabled()) OnStartMission();
}

void Briefing::OnStartMission() {
    // Logged before the event, because a listener may close this screen, and OnDisable clears
    // beSendEnterGameLog.
    SDKInit::SendEnterGameLog(FunnelStepMissionStarted, true);
    StartMission();
}

}  // namespace GameScreen
