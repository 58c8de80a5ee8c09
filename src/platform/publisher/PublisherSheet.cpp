#include "platform/publisher/PublisherSheet.h"

#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/controls/RangeBase.h"
#include "engine/widgets/core/TextFace.h"

namespace platform {

REGISTER_TYPE(PublisherSheet);

void PublisherSheet::Reflect(engine::Type<PublisherSheet>& type) {
    type.Field("_subject", &PublisherSheet::_subject).Field("_detail", &PublisherSheet::_detail);
    type.Field("_countdown", &PublisherSheet::_countdown).Field("_progress", &PublisherSheet::_progress);
    type.Method("Accept", &PublisherSheet::Accept).Method("Decline", &PublisherSheet::Decline);
}

engine::Ref<PublisherSheet> PublisherSheet::Open(const std::string& templatePath, std::function<void(bool)> onClosed) {
    const auto original = engine::Resources::Load<PublisherSheet>(templatePath);
    if (!original) {
        engine::Log::Error("The publisher's template {} is missing", templatePath);
        return nullptr;
    }
    const auto sheet = engine::Instantiate(original);
    sheet->Object().SetName(original->Object().Name());
    sheet->Object().MakePersistent();
    sheet->_onClosed = std::move(onClosed);
    return sheet;
}

void PublisherSheet::OnEnable() {
    engine::InputDevice::Current().CoverGame(true);
}

void PublisherSheet::OnDisable() {
    engine::InputDevice::Current().CoverGame(false);
}

void PublisherSheet::SetTexts(const std::string& subject, const std::string& detail) {
    _subject->SetText(subject);
    if (_detail) _detail->SetText(detail);
}

engine::Routine PublisherSheet::Count(float seconds) {
    float left = seconds;
    while (left > 0) {
        _countdown->SetText(std::to_string(engine::CeilToInt(left)));
        _progress->SetValue(1 - left / seconds);
        AWAIT(engine::NextFrame());
        left -= engine::Time::UnscaledDelta();
    }
    Accept();
}

void PublisherSheet::Close(bool accepted) {
    // At the end of the frame, so that the game does not see the key that closed it.
    engine::Destroy(&Object());
    if (const auto onClosed = std::exchange(_onClosed, nullptr)) onClosed(accepted);
}

}  // namespace platform
