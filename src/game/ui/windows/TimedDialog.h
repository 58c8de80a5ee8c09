#pragma once

#include "engine/widgets/toolkit/Label.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// What both dialogs share: a title, a body, an opening that replays every tween, and a least time in view.
class TimedDialog : public PopupWindow {
public:
    static void Reflect(engine::Type<TimedDialog>& type);

protected:
    void OnEnable() override;

    void SetTexts(const std::string& title, const std::string& body);
    /// Whether the least time in view has yet to pass, in this opening or the next.
    bool IsViewTimePending() const;
    /// Whatever the sound setting says.
    void PlayCloseSound(const Framework::AudioClipInfo& sound) const;

    Framework::AudioClipInfo _okSound;

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _content;
    /// In real seconds.
    float _minViewTime = 0;
    Framework::AudioClipInfo _openSound;

    std::optional<std::vector<engine::Ref<engine::Tween>>> _tweeners;
};

}  // namespace Menu
