/*
 * Asks about leaving the game: opening schedules the reminders, closing cancels them, and
 * confirming hands the exit to one of two SDKs.
 */
#include "game/menus/popups/QuitConfirm.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/linker/USDKManager.h"
#include "game/services/notifications/Notifications.h"

namespace Menu {

REGISTER_TYPE(QuitConfirm);

void QuitConfirm::Reflect(engine::Type<QuitConfirm>& type) {
    type.Base<PopupWindow>();
    type.Method("Confirm", &QuitConfirm::Confirm);
}

void QuitConfirm::Confirm() {
    if (UserAppraiseScoreManager::IsDomesticAndroid()) return USDKManager::Instance()->sdkInstance->ExitGame();
    QVNSDK::ExitGame();
}

void QuitConfirm::OnEnable() {
    App::GetNotifications()->RescheduleNotifications();
    // Subscribed anew on each opening; HandleDismissed removes itself again, so reopening does not
    // leave two handlers that would both cancel.
    WillDismiss.Add(this, &QuitConfirm::HandleDismissed);
}

void QuitConfirm::HandleDismissed(engine::Ref<Window> /*window*/) {
    App::GetNotifications()->CancelNotifications();
    WillDismiss.Remove(this, &QuitConfirm::HandleDismissed);
}

}  // namespace Menu
