#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class RangeBase;
class TextFace;
}  // namespace engine

namespace platform {

/// What the publisher lays over the game: the payment sheet, the video card or a notice. It takes the keys while it is
/// up, survives scene loads, and closes with exactly one answer.
class PublisherSheet : public engine::Component {
public:
    static void Reflect(engine::Type<PublisherSheet>& type);

    /// Empty, with an error line, when the content lacks the template.
    static engine::Ref<PublisherSheet> Open(const std::string& templatePath,
                                            std::function<void(bool accepted)> onClosed);

    /// A sheet without a place for the detail shows the subject alone.
    void SetTexts(const std::string& subject, const std::string& detail = {});
    /// Accepts by itself after that much real time.
    void CountDown(float seconds) { StartRoutine(Count(seconds)); }
    void Accept() { Close(true); }
    void Decline() { Close(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Count(float seconds);
    void Close(bool accepted);

    engine::Ref<engine::TextFace> _subject;
    engine::Ref<engine::TextFace> _detail;
    engine::Ref<engine::TextFace> _countdown;
    engine::Ref<engine::RangeBase> _progress;
    std::function<void(bool)> _onClosed;
};

}  // namespace platform
