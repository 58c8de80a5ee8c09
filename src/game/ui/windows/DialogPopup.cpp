/*
 * Looks up the texts, passes them to the timed base and allows dismissal once no view time is
 * pending.
 */
#include "game/ui/windows/DialogPopup.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"

namespace Menu {

REGISTER_TYPE(DialogPopup);

void DialogPopup::Reflect(engine::Type<DialogPopup>& type) {
    type.Base<TimedDialog>();
    type.Method("OnClose", &DialogPopup::OnClose);
}

void DialogPopup::SetInfo(const std::string& contentKey, bool split) {
    const std::string text = engine::Localization::Get(contentKey);
    const std::vector<std::string> parts = engine::text::Split(text, '|');
    // With `split`, "a|b|c" gives title a and body b. Text without a bar serves as both title and
    // body. Without `split` the title is empty and bars stay in the body.
    SetTexts(split ? parts.front() : "", split && parts.size() > 1 ? parts[1] : text);
    SetCanDismiss(!IsViewTimePending());
}

void DialogPopup::SetInfo(const std::string& titleKey, const std::string& contentKey) {
    SetTexts(engine::Localization::Get(titleKey), engine::Localization::Get(contentKey));
    SetCanDismiss(!IsViewTimePending());
}

void DialogPopup::OnClose() {
    if (!CanDismiss()) return;
    Dismiss();
    PlayCloseSound(_okSound);
}

}  // namespace Menu
