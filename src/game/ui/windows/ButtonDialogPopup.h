#pragma once

#include "game/ui/windows/TimedDialog.h"

namespace Menu {

/// A question with a confirm button and perhaps a cancel button. A split text is "title|body", "title|ok|body" or
/// "title|ok|cancel|body".
class ButtonDialogPopup : public TimedDialog {
public:
    NESTED_ENUM(ResultType, None, Confirm, Cancel);

    static void Reflect(engine::Type<ButtonDialogPopup>& type);

    /// Raised after `Dismissed`; the back key raises neither. Handlers stay until they are removed.
    engine::Event<> Confirm;
    engine::Event<> Cancel;

    /// Formats the whole text, then splits it.
    void SetInfo(const std::string& contentKey, bool split, const std::vector<std::string>& args = {});
    /// Splits the text, then formats its body.
    void SetInfoFormat(const std::string& contentKey, const std::vector<std::string>& args);
    void SetInfo(const std::string& titleKey, const std::string& contentKey);
    /// Without this a literal would be taken for `split`.
    void SetInfo(const std::string& titleKey, const char* contentKey) { SetInfo(titleKey, std::string(contentKey)); }

    /// `None` while it is open, and after the back key.
    ResultType Result() const { return _popupResult; }

    /// The confirm and the cancel button.
    void OnUpgrade() { Answer(ResultType::Confirm, _okSound, Confirm); }
    void OnClose() { Answer(ResultType::Cancel, _cancelSound, Cancel); }

protected:
    void OnEnable() override;

private:
    void ShowSplit(const std::string& text, const std::vector<std::string>& bodyArgs);
    void Answer(ResultType result, const Framework::AudioClipInfo& sound, const engine::Event<>& answered);

    engine::Ref<engine::Label> _buttonOk;
    engine::Ref<engine::Label> _buttonCancelLabel;
    engine::Ref<engine::SceneObject> _buttonCancel;
    Framework::AudioClipInfo _cancelSound;
    ResultType _popupResult = ResultType::None;
};

}  // namespace Menu
