#include "engine/widgets/text/Localize.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"

namespace engine {

REGISTER_TYPE(Localize);

void Localize::Reflect(Type<Localize>& type) {
    // Ahead of the game's components, whose own enable steps may write over the text.
    type.Field("key", &Localize::_key).Order(-1);
}

void Localize::SetTextKey(const std::string& key) {
    _key = key;
    Refresh();
}

void Localize::OnEnable() {
    Localization::LanguageChanged().Add(this, &Localize::Refresh);
    // Code may have filled the label while its window was still asleep.
    const auto face = GetComponent<TextFace>();
    if (_shownLanguage.empty() && face && face->WasWritten()) _shownLanguage = Localization::Language();
    if (_shownLanguage != Localization::Language()) Refresh();
}

void Localize::OnDisable() {
    Localization::LanguageChanged().Remove(this, &Localize::Refresh);
}

void Localize::Refresh() {
    _shownLanguage = Localization::Language();
    if (const auto face = GetComponent<TextFace>(); face && !_key.empty()) face->SetText(Localization::Get(_key));
}

}  // namespace engine
