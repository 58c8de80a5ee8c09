/*
 * Shows a monthly card's remaining days and collects its prize on a press. The card item holds the
 * state, and the popup asks it again every frame, so the text and the closing follow it without
 * events.
 */
#include "game/store/monthly/MonthlyCardPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/store/monthly/MonthlyItemData.h"

REGISTER_TYPE(MonthlyCardPopup);

void MonthlyCardPopup::Reflect(engine::Type<MonthlyCardPopup>& type) {
    type.Base<Menu::PopupWindow>()
        .Field("_dayNumber", &MonthlyCardPopup::_dayNumber)
        .Field("_labelCollect", &MonthlyCardPopup::_labelCollect)
        .Field("_item", &MonthlyCardPopup::_item);
    type.Method("OnCollectPressed", &MonthlyCardPopup::OnCollectPressed);
}

bool MonthlyCardPopup::IsPrizeAvailable() const {
    return _item->IsPrizeAvailable();
}

void MonthlyCardPopup::OnFrame() {
    PopupWindow::OnFrame();
    const int days = _item->DaysLeft();
    // With 3 days left the plural text is used, with 1 the singular, and with 0 or fewer the text
    // for the last collection.
    const char* key = days > 1 ? "MonthlyCardDaysToGo" : days == 1 ? "MonthlyCardOneDayToGo" : "MonthlyCardLastCollect";
    _dayNumber->SetText(engine::Localization::Format(key, days));
    if (!IsPrizeAvailable()) Dismiss();
}

void MonthlyCardPopup::OnCollectPressed() {
    // The button can be pressed again while the popup fades.
    if (IsPrizeAvailable()) _item->Collect(1);
    Dismiss();
}
