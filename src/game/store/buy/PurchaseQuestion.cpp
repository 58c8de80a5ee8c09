/*
 * Keeps the asker's callback while the popup is open and calls it from OnDisable, so the answer
 * does not depend on which button closed it.
 */
#include "game/store/buy/PurchaseQuestion.h"

#include "engine/scene/Reflect.h"

namespace Menu {

void PurchaseQuestion::Reflect(engine::Type<PurchaseQuestion>& type) {
    type.Base<PopupWindow>();
    type.Method("ConfirmPurchase", &PurchaseQuestion::ConfirmPurchase)
        .Method("CancelPurchase", &PurchaseQuestion::CancelPurchase);
}

void PurchaseQuestion::Ask(engine::Callback<bool> result) {
    _result = std::move(result);
    _confirmed = false;
}

void PurchaseQuestion::Close(bool confirmed) {
    _confirmed = confirmed;
    Dismiss();
}

void PurchaseQuestion::OnDisable() {
    PopupWindow::OnDisable();
    // The member is emptied before the call, so a callback that asks again keeps its new question.
    std::exchange(_result, nullptr)(_confirmed);
}

}  // namespace Menu
