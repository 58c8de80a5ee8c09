/*
 * Looks up the key and writes the result to the canvas text, which stays as it is when the lookup
 * gives nothing.
 */
#include "game/ui/canvas/YorvLocalize.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localization.h"

REGISTER_TYPE(YorvLocalize);

void YorvLocalize::Reflect(engine::Type<YorvLocalize>& type) {
    type.Field("key", &YorvLocalize::key);
}

void YorvLocalize::OnFirstFrame() {
    _started = true;
    Localize();
}

void YorvLocalize::OnEnable() {
    // Before the first frame this is left to OnFirstFrame.
    if (_started) Localize();
}

void YorvLocalize::Localize() {
    const auto text = GetComponent<engine::CanvasText>();
    if (!text) return;
    // The key is kept, so later calls do not look up text that is already localized.
    if (key.empty()) key = text->Text();
    if (const std::string localized = engine::Localization::Get(key); !localized.empty()) text->SetText(localized);
}
