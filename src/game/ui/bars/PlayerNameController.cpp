/*
 * Runs the nickname change with a separate popup as its view and a loading popup that covers the
 * wait. NameEditor calls OnSending and OnAnswered around the request, and these open and close the
 * windows.
 */
#include "game/ui/bars/PlayerNameController.h"

#include "engine/scene/Reflect.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/tools/UPanelManager.h"

namespace Menu {

namespace {

// Deactivating the object hides the window within this call, whatever Dismiss may leave for later.
void CloseAtOnce(Window& window) {
    window.Dismiss();
    window.Object().SetActive(false);
}

}  // namespace

REGISTER_TYPE(PlayerNameController);

void PlayerNameController::Reflect(engine::Type<PlayerNameController>& type) {
    type.Field("_view", &PlayerNameController::_view).Field("_loadingView", &PlayerNameController::_loadingView);
    type.Field("_control", &PlayerNameController::_control);
    type.Method("CloseView", &PlayerNameController::CloseView);
    type.Method("CloseTournamentView", &PlayerNameController::CloseTournamentView);
    ReflectEditor(type);
}

bool PlayerNameController::JudgeName(const std::string& name, bool checkSameName) {
    // The lambda captures nothing, which lets it convert to the plain function pointer that Judge
    // takes.
    return Judge(name, checkSameName, [](const std::string& tip) { UPanelManager::Instance()->ShowTips(tip); });
}

void PlayerNameController::CloseView() {
    CloseAtOnce(*_view);
}

void PlayerNameController::CloseTournamentView() {
    CloseView();
    _control->GoBack();
}

void PlayerNameController::OnEnable() {
    ShowPlaceholderFor(_view->TypedName());
    LayOutAgain(_view->Object());
    BindPrice();
}

void PlayerNameController::OnSending() {
    _loadingView->Show();
    _loadingView->SetLockInput(true);
}

void PlayerNameController::OnAnswered(bool accepted, const std::string& /*message*/) {
    CloseAtOnce(*_loadingView);
    // After a refusal the view stays open with the typed name, ready for another try.
    if (accepted) CloseView();
}

}  // namespace Menu
