/*
 * Ties the nickname rules to a popup with a text field and a warning label. Enabling it runs
 * ShowView, which fills the field from the stored name. The answer to a request arrives in two
 * steps: OnAnswerHeard schedules the failure tip, then OnAnswered closes the windows.
 */
#include "game/ui/bars/PlayerNamePopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/bars/TipsManager.h"
#include "game/ui/windows/LoadingPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(PlayerNamePopup);

void PlayerNamePopup::Reflect(engine::Type<PlayerNamePopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_inputPlayerName", &PlayerNamePopup::_inputPlayerName);
    type.Field("_labelWarning", &PlayerNamePopup::_labelWarning);
    type.Method("ConfirmTypedName", &PlayerNamePopup::ConfirmTypedName)
        .Method("CloseView", &PlayerNamePopup::CloseView);
    ReflectEditor(type);
}

bool PlayerNamePopup::JudgeName(const std::string& name, bool checkSameName) {
    return Judge(name, checkSameName, TipsManager::ShowTips);
}

void PlayerNamePopup::ShowView() {
    // The field is filled first because the placeholder depends on what it holds, and the layout
    // is redone after the texts are set.
    _inputPlayerName->SetValue(App::GetTournamentManager()->PlayerName());
    ShowPlaceholderFor(TypedName());
    ShowWarning("");
    LayOutAgain(Object());
    BindPrice();
}

void PlayerNamePopup::ShowWarning(const std::string& warningMessage) {
    _labelWarning->Object().SetActive(!warningMessage.empty());
    _labelWarning->SetText(warningMessage);
}

void PlayerNamePopup::DismissLoading() {
    LoadingPopup& loading = *PanelControl::Instance()->_loadingView;
    loading.Dismiss();
    loading.Object().SetActive(false);
}

void PlayerNamePopup::OnFrame() {
    ShowPlaceholderFor(TypedName());
    // This override replaces the window's own frame step, so that has to be called on.
    PopupWindow::OnFrame();
}

bool PlayerNamePopup::MaySend(const std::string& name) {
    // Without a connection the length is not checked, so the player gets the one tip about the
    // network.
    if (USDKUtils::UCommon::IsHaveInternet()) return NameEditor::MaySend(name);
    TipsManager::ShowTips(engine::Localization::Get("ErrorConnectionTitle"));
    return false;
}

void PlayerNamePopup::OnSending() {
    engine::Log::Error("修改名称");
}

void PlayerNamePopup::OnAnswerHeard(bool accepted, const std::string& message) {
    engine::Log::Error("修改名称1  {}", engine::ToText(accepted));
    engine::Log::Error("修改名称1  {}", message);
    if (!accepted) StartRoutine(DelayTip());
}

void PlayerNamePopup::OnAnswered(bool accepted, const std::string& /*message*/) {
    DismissLoading();
    // A refusal keeps the popup open, and DelayTip is still running on it then.
    if (accepted) Dismiss();
}

engine::Routine PlayerNamePopup::DelayTip() {
    constexpr float DelaySeconds = 0.5f;
    // The loading window is dismissed while the same answer is handled, so the wait brings the tip
    // up after it has gone.
    AWAIT(engine::RealSeconds(DelaySeconds));
    TipsManager::ShowTips(engine::Localization::Get("NameChangeFail"));
}

}  // namespace Menu
