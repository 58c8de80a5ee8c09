/*
 * Turns localized texts into a title, a body and button labels, and turns button presses into a
 * stored result and an event. The content setters reach the base's texts either directly or
 * through the splitter, which also sets up the buttons. Both buttons end in one answer method,
 * which does nothing while the dialog may not be dismissed.
 */
#include "game/ui/windows/ButtonDialogPopup.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"

namespace Menu {

namespace {

std::string FormatIfAny(const std::string& text, const std::vector<std::string>& args) {
    return args.empty() ? text : engine::FormatList(text, std::vector<engine::FormatArg>(args.begin(), args.end()));
}

}  // namespace

REGISTER_TYPE(ButtonDialogPopup);

void ButtonDialogPopup::Reflect(engine::Type<ButtonDialogPopup>& type) {
    type.Base<TimedDialog>();
    type.Field("_buttonOk", &ButtonDialogPopup::_buttonOk);
    type.Field("_buttonCancelLabel", &ButtonDialogPopup::_buttonCancelLabel);
    type.Field("_buttonCancel", &ButtonDialogPopup::_buttonCancel);
    type.Field("_cancelSound", &ButtonDialogPopup::_cancelSound);
    type.Method("OnUpgrade", &ButtonDialogPopup::OnUpgrade).Method("OnClose", &ButtonDialogPopup::OnClose);
}

void ButtonDialogPopup::SetInfo(const std::string& contentKey, bool split, const std::vector<std::string>& args) {
    // Already formatted here, so the splitter gets no arguments and does not format the body
    // again.
    const std::string text = FormatIfAny(engine::Localization::Get(contentKey), args);
    split ? ShowSplit(text, {}) : SetTexts("", text);
}

void ButtonDialogPopup::SetInfoFormat(const std::string& contentKey, const std::vector<std::string>& args) {
    // Splitting comes before formatting, so a '|' inside an argument cannot shift the parts.
    ShowSplit(engine::Localization::Get(contentKey), args);
}

void ButtonDialogPopup::SetInfo(const std::string& titleKey, const std::string& contentKey) {
    SetTexts(engine::Localization::Get(titleKey), engine::Localization::Get(contentKey));
}

void ButtonDialogPopup::OnEnable() {
    // Cleared on each enable, so an answer from an earlier showing is not taken for this one's.
    _popupResult = ResultType::None;
    TimedDialog::OnEnable();
}

void ButtonDialogPopup::ShowSplit(const std::string& text, const std::vector<std::string>& bodyArgs) {
    constexpr size_t WithConfirm = 3, WithCancel = 4;
    std::vector<std::string> parts = engine::text::Split(text, '|');
    // Parts after the fourth are dropped: "a|b|c|d|e" gives title a, ok b, cancel c and body d.
    parts.resize(std::min(parts.size(), WithCancel));
    SetTexts(parts.size() > 1 ? parts.front() : "", FormatIfAny(parts.back(), bodyArgs));
    // With one or two parts the button labels and the cancel button stay as they were.
    if (parts.size() < WithConfirm) return;
    _buttonOk->SetText(parts[1]);
    _buttonCancel->SetActive(parts.size() == WithCancel);
    if (parts.size() == WithCancel) _buttonCancelLabel->SetText(parts[2]);
}

void ButtonDialogPopup::Answer(ResultType result, const Framework::AudioClipInfo& sound,
                               const engine::Event<>& answered) {
    if (!CanDismiss()) return;
    // Stored before the object goes inactive, so code that runs on the closing can already read
    // it.
    _popupResult = result;
    Object().SetActive(false);
    PlayCloseSound(sound);
    answered();
}

}  // namespace Menu
