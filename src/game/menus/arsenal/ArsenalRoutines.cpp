/*
 * Timed steps that a window starts as its own routines, and that can be cut short if it stops
 * them.
 */
#include "game/menus/arsenal/ArsenalRoutines.h"

#include "engine/scene/Time.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

namespace {

constexpr float ScrollSettleSeconds = 2;
constexpr float SilencerTutorialDelay = 2;

}  // namespace

engine::Routine ResetScroll(engine::Ref<engine::ScrollBase> scroll, bool instant) {
    if (!instant) AWAIT(engine::NextFrame());
    const double until = engine::Time::RealNow() + ScrollSettleSeconds;
    while (engine::Time::RealNow() < until) {
        scroll->RestrictToBounds(instant);
        AWAIT(engine::NextFrame());
    }
    // A spring still under way could carry the list out again after the last correction, so it is
    // stopped first.
    scroll->StopSpring();
    scroll->RestrictToBounds(instant);
}

engine::Routine ExplainSilencer(engine::Ref<DialogPopup> dialog) {
    AWAIT(engine::Seconds(SilencerTutorialDelay));
    dialog->SetInfo("DialogSilencerTutorial", true);
    dialog->Show();
    // Noted only after the dialog is shown, so a routine stopped during the delay leaves the
    // explanation for another time.
    App::User()->SetHasSeenSilencerTutorial(true);
}

}  // namespace Menu
