/*
 * Runs the board's tutorial as a routine that waits for two flags. OnEnable subscribes to the
 * menu's events and starts the routine unless the tutorial is done; the handlers do no more than
 * raise the flags, which the routine checks once a frame. OnDisable unsubscribes and lowers them
 * again.
 */
#include "game/events/wanted/board/WantedTutorial.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/events/wanted/WantedCardData.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/events/wanted/board/WantedMenu.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

namespace {

constexpr float FirstKillPause = 1.5f;
constexpr float DialogPause = 1.0f;

}  // namespace

REGISTER_TYPE(WantedTutorial);

void WantedTutorial::Reflect(engine::Type<WantedTutorial>& type) {
    using Self = WantedTutorial;
    type.Field("_firstKill", &Self::_firstKill)
        .Field("_selectedCardHint", &Self::_selectedCardHint)
        .Field("_selectedCardHint2", &Self::_selectedCardHint2)
        .Field("_investigateHint", &Self::_investigateHint)
        .Field("_bossHint", &Self::_bossHint)
        .Field("_dialogPopup", &Self::_dialogPopup);
}

void WantedTutorial::ShowHint(const engine::Ref<engine::SceneObject>& hint, bool shown) {
    if (hint) hint->SetActive(shown);
}

void WantedTutorial::HandleOnPhotoSelected(engine::Ref<Wanted::WantedTargetData> target) {
    // A null target is no choice, so it leaves the routine waiting.
    if (target) _selectPhoto = true;
}

void WantedTutorial::OnEnable() {
    _wantedMenu = GetComponent<WantedMenu>();
    if (!_wantedMenu || App::GetWantedControl()->TutorialDone()) return;
    _wantedMenu->OnPhotoSelected.Add(this, &WantedTutorial::HandleOnPhotoSelected);
    _wantedMenu->OnInvestigationStarted.Add(this, &WantedTutorial::HandleOnInvestigationStarted);
    StartRoutine(TutorialProcess());
}

void WantedTutorial::OnDisable() {
    if (_wantedMenu) {
        _wantedMenu->OnPhotoSelected.Remove(this, &WantedTutorial::HandleOnPhotoSelected);
        _wantedMenu->OnInvestigationStarted.Remove(this, &WantedTutorial::HandleOnInvestigationStarted);
    }
    // Lowered so that the next run waits for fresh choices instead of passing on old ones.
    _selectPhoto = false;
    _investigate = false;
}

bool WantedTutorial::FirstTargetEliminated() {
    const auto& cards = App::GetWantedControl()->Cards();
    // Each list is checked before its first entry is read; no cards or no targets counts as not
    // eliminated.
    return !cards.empty() && !cards[0]->Targets().empty() && cards[0]->Targets()[0]->Eliminated();
}

void WantedTutorial::ShowDialog(const char* key) {
    _dialogPopup->SetInfo(key, false);
    _dialogPopup->Show();
}

engine::Routine WantedTutorial::TutorialProcess() {
    // Selection stays locked until the first dialog has closed, which keeps the steps in order.
    _wantedMenu->SetLockSelection(true);
    if (FirstTargetEliminated()) AWAIT(engine::Seconds(FirstKillPause));
    ShowDialog("TutorialInvestigation2");
    AWAIT(engine::Seconds(DialogPause));
    ShowHint(_firstKill, true);
    while (_dialogPopup->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
    _wantedMenu->SetLockSelection(false);
    ShowHint(_firstKill, false);
    // The hint depends on whether the first target is already eliminated.
    ShowHint(FirstTargetEliminated() ? _selectedCardHint : _selectedCardHint2, true);
    while (!_selectPhoto) AWAIT(engine::NextFrame());
    // Both hints are hidden, so the routine need not remember which one it showed.
    ShowHint(_selectedCardHint, false);
    ShowHint(_selectedCardHint2, false);
    ShowHint(_investigateHint, true);
    while (!_investigate) AWAIT(engine::NextFrame());
    AWAIT(engine::Seconds(DialogPause));
    ShowHint(_investigateHint, false);
    ShowDialog("TutorialInvestigation3");
    _wantedMenu->Deselect();
    // Set last: a run that ends before this point leaves the tutorial to be started again.
    App::GetWantedControl()->SetTutorialDone(true);
}

}  // namespace Menu
