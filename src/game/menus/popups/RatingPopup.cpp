/*
 * Fills the rating question with the caller's texts, notes the answer and reports the closing. The
 * answer is stored before Dismiss, so the callback run by OnDisable can already read it through
 * Result.
 */
#include "game/menus/popups/RatingPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/sdk/QVNSDK.h"

namespace Menu {

REGISTER_TYPE(RatingPopup);

void RatingPopup::Reflect(engine::Type<RatingPopup>& type) {
    using Self = RatingPopup;
    type.Base<PopupWindow>()
        .Field("_itemTitleLabel", &Self::_itemTitleLabel)
        .Field("_itemNoteLabel", &Self::_itemNoteLabel);
    type.Field("_accept", &Self::_accept).Field("_decline", &Self::_decline);
    type.Method("OnAccept", &Self::OnAccept).Method("OnCancel", &Self::OnCancel);
    type.Method("OnClickToAccept", &Self::OnClickToAccept).Method("OnClickToAdvice", &Self::OnClickToAdvice);
}

void RatingPopup::Show(const std::string& title, const std::string& note, const std::string& accept,
                       const std::string& decline) {
    Show();
    // The pairs hold references rather than copies, which works because the table does not outlive
    // this call.
    const std::pair<const engine::Ref<engine::TextFace>&, const std::string&> texts[] = {
        {_itemTitleLabel, title}, {_itemNoteLabel, note}, {_accept, accept}, {_decline, decline}};
    for (const auto& [label, text] : texts) {
        if (label) label->SetText(text);
    }
}

void RatingPopup::OnAccept() {
    // Stored before AcceptPressed is raised, so its listeners already see the agreement.
    _result = true;
    AcceptPressed();
    Dismiss();
}

void RatingPopup::OnCancel() {
    _result = false;
    Dismiss();
}

void RatingPopup::OnClickToAccept() {
    _result = true;
    QVNSDK::jumpToGP();
    Dismiss();
}

// Leaves the window open and the answer as it was.
void RatingPopup::OnClickToAdvice() {
    QVNSDK::showComplaintDialog();
}

void RatingPopup::OnDisable() {
    PopupWindow::OnDisable();
    // The callback is taken out before it runs, so it may set a new one for the next closing
    // without that being erased.
    if (_dismissed) std::exchange(_dismissed, {})();
}

}  // namespace Menu
