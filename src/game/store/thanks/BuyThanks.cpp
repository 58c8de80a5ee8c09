/*
 * Fills a thank-you popup with a title and an optional note, and runs the caller's callback from
 * OnDisable.
 */
#include "game/store/thanks/BuyThanks.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/hud/OptionalWidgets.h"
#include "game/ui/canvas/UIDistribute.h"

namespace Menu {

using GameScreen::ShowIfSet;
using GameScreen::WriteIfSet;

REGISTER_TYPE(BuyThanks);

void BuyThanks::Reflect(engine::Type<BuyThanks>& type) {
    type.Base<PopupWindow>()
        .Field("_itemTitleLabel", &BuyThanks::_itemTitleLabel)
        .Field("_itemNoteLabel", &BuyThanks::_itemNoteLabel);
}

void BuyThanks::Show(const std::string& title, const std::string& note, engine::Callback<> dismissed) {
    Show();
    _itemTitleLabel->SetText(title);
    WriteIfSet(_itemNoteLabel, note);
    ShowIfSet(_itemNoteLabel, !note.empty());
    // Runs after the note is shown or hidden, so that the layout works with the final set of
    // labels.
    if (const auto layout = Object().GetComponentInChildren<UIDistribute>()) layout->Reposition();
    _dismissed = std::move(dismissed);
}

void BuyThanks::OnDisable() {
    PopupWindow::OnDisable();
    // The member is emptied before the call, so a callback that shows this popup again can store a
    // new one.
    std::exchange(_dismissed, nullptr)();
}

}  // namespace Menu
