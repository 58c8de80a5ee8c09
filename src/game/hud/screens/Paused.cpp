/*
 * Runs the pause screen on two optional sets of widgets, toolkit and canvas, which receive the
 * same content. Resume, menu and retry are passed on as events, so the subscribers carry them out.
 * The options panel is handled here, and its active state is the single source for which of the
 * options and back buttons shows. The Escape key follows the same paths as the buttons.
 */
#include "game/hud/screens/Paused.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/ui/windows/WindowManager.h"

namespace GameScreen {

REGISTER_TYPE(Paused);

void Paused::Reflect(engine::Type<Paused>& type) {
    type.Field("_briefShort", &Paused::_briefShort)
        .Field("_briefShortTX", &Paused::_briefShortTX)
        .Field("_briefing", &Paused::_briefing)
        .Field("_briefingTX", &Paused::_briefingTX)
        .Field("_retryButton", &Paused::_retryButton)
        .Field("_retryButtonObj", &Paused::_retryButtonObj)
        .Field("_retryButtonNoEnergy", &Paused::_retryButtonNoEnergy)
        .Field("_retryButtonNoEnergyObj", &Paused::_retryButtonNoEnergyObj)
        .Field("_optionsButton", &Paused::_optionsButton)
        .Field("_backButton", &Paused::_backButton)
        .Field("_options", &Paused::_options)
        .Field("_topBar", &Paused::_topBar)
        .Field("_popupsWindowManager", &Paused::_popupsWindowManager)
        .Field("_extraTweeners", &Paused::_extraTweeners)
        .Field("_regionPreviewPortrait", &Paused::_regionPreviewPortrait);
    type.Method("OnResume", &Paused::OnResume)
        .Method("OnMenu", &Paused::OnMenu)
        .Method("OnRetry", &Paused::OnRetry)
        .Method("OnShowOptions", &Paused::OnShowOptions)
        .Method("OnBack", &Paused::OnBack);
}

void Paused::SetInfo(const std::string& briefShort, const std::string& briefing) {
    const bool inTutorial = App::User()->TutorialBlockMenuAccess();
    // The toolkit's widgets first, then the canvas's.
    WriteIfSet(_briefShort, briefShort);
    WriteIfSet(_briefing, briefing);
    // The two retry buttons exclude each other: while the tutorial blocks menu access, the
    // no-energy variant takes the place of the working one. The canvas pair below follows the same
    // rule.
    ShowIfSet(_retryButton, !inTutorial);
    ShowIfSet(_retryButtonNoEnergy, inTutorial);
    // The null stands for the toolkit label, which was already written above, so this call reaches
    // the canvas text alone.
    WriteIfSet(nullptr, _briefShortTX, briefShort);
    WriteIfSet(nullptr, _briefingTX, briefing);
    ShowIfSet(_retryButtonObj, !inTutorial);
    ShowIfSet(_retryButtonNoEnergyObj, inTutorial);
    ShowSelectedRegion(_regionPreviewPortrait);
}

void Paused::OnEnable() {
    ShowIfSet(_topBar, true);
    // The animations start over each time the screen is enabled, not just the first time.
    RestartAll(_extraTweeners);
}

void Paused::OnDisable() {
    ShowIfSet(_topBar, false);
}

void Paused::OnFrame() {
    // An open popup window takes precedence, so the key does not resume the mission underneath it.
    // The popup list is asked for only in frames where the key went down.
    if (!BackKeyPressed() || !_popupsWindowManager->ActivePopupWindows().empty()) return;
    // Escape steps back one level at a time: out of the options panel first, and out of the pause
    // screen with the next press.
    if (_options->IsActiveSelf()) {
        OnBack();
    } else {
        OnResume();
    }
}

void Paused::OnRetry() {
    Retry();
}

void Paused::OnShowOptions() {
    _options->SetActive(true);
    // Has to follow the change of the panel, because UpdateOptions() reads the panel's active
    // state to pick the button.
    UpdateOptions();
}

void Paused::OnBack() {
    _options->SetActive(false);
    UpdateOptions();
}

void Paused::UpdateOptions() {
    const bool open = _options->IsActiveSelf();
    _optionsButton->SetActive(!open);
    _backButton->SetActive(open);
}

}  // namespace GameScreen
