#pragma once

#include "game/ui/windows/TimedDialog.h"

namespace Menu {

/// A message with one button.
class DialogPopup : public TimedDialog {
public:
    static void Reflect(engine::Type<DialogPopup>& type);

    /// With `split` the key's text is "title|body".
    void SetInfo(const std::string& contentKey, bool split);
    void SetInfo(const std::string& titleKey, const std::string& contentKey);
    /// Without this a literal would be taken for `split`.
    void SetInfo(const std::string& titleKey, const char* contentKey) { SetInfo(titleKey, std::string(contentKey)); }

    void OnClose();
};

}  // namespace Menu
