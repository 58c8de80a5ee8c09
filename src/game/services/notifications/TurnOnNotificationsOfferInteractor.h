#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

namespace Menu {
class ButtonDialogPopup;
}
class Notifications;

/// The offer, after a purchase, to switch notifications on. On this platform it is never made.
class TurnOnNotificationsOfferInteractor : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, PopupPresented);

    /// Goes straight on to `completed`. The result is the store's, whose header lies above this one.
    template <class BuyResult>
    void PresentConfirmationView(BuyResult /*result*/, engine::Ref<Menu::ButtonDialogPopup> /*view*/,
                                 const engine::Callback<>& completed) const {
        completed();
    }
    template <class BuyResult>
    static bool ShouldPresentAlert(BuyResult /*result*/) {
        return false;
    }
    static bool ShouldEnableOptionsButton() { return false; }
    static bool IsAboveIos8() { return false; }

    engine::Routine ViewPresentingProcess(engine::Ref<Menu::ButtonDialogPopup> view, engine::Callback<> completed);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<Notifications> notifications;
    bool popupPresented = false;
};
