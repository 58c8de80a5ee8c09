#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// A popup that asks whether to go on with a purchase. It answers once, when it has closed: yes only after its confirm
/// button.
class PurchaseQuestion : public PopupWindow {
public:
    static void Reflect(engine::Type<PurchaseQuestion>& type);

    void ConfirmPurchase() {
        OnConfirm();
        Close(true);
    }
    void CancelPurchase() { Close(false); }

protected:
    void OnDisable() override;
    /// At the press of the confirm button, before the popup starts to close.
    virtual void OnConfirm() {}
    bool IsAsking() const { return static_cast<bool>(_result); }
    /// Replaces a question that is still open, without answering it.
    void Ask(engine::Callback<bool> result);

private:
    void Close(bool confirmed);

    engine::Callback<bool> _result;
    bool _confirmed = false;
};

}  // namespace Menu
