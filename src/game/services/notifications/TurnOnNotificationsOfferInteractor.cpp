/*
 * Runs the dialog that offers to turn notifications on, and keeps one flag about it in the save.
 * The dialog's routine shows the view, waits until it closes, acts on a confirmation and then
 * reports back.
 */
#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/services/notifications/Notifications.h"
#include "game/ui/windows/ButtonDialogPopup.h"

REGISTER_TYPE(TurnOnNotificationsOfferInteractor);

void TurnOnNotificationsOfferInteractor::OnFirstFrame() {
    notifications = App::GetNotifications();
}

engine::Routine TurnOnNotificationsOfferInteractor::ViewPresentingProcess(engine::Ref<Menu::ButtonDialogPopup> view,
                                                                          engine::Callback<> completed) {
    AWAIT(engine::NextFrame());
    view->SetInfo("DialogNotificationOffer", true);
    view->Show();
    while (view && view->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
    // The wait also ends when the view is destroyed, so it is tested again before its result is
    // read. The callback below runs whatever the answer.
    if (view && view->Result() == Menu::ButtonDialogPopup::ResultType::Confirm && notifications)
        notifications->OpenSettings();
    completed();
}

void TurnOnNotificationsOfferInteractor::Load(const Framework::SaveValue& save,
                                              const Framework::SaveDocument& /*document*/) {
    // A save without this tag leaves the flag unchanged.
    if (save.Has(SaveTag::PopupPresented)) popupPresented = save[SaveTag::PopupPresented].ToBool();
}

Framework::SaveValue TurnOnNotificationsOfferInteractor::Save(const Framework::SaveDocument& /*document*/) {
    Framework::SaveObject save;
    save.Set(SaveTag::PopupPresented, popupPresented);
    return save;
}
