/*
 * Looks the key up and writes its text to the label, on the first frame and whenever UpdateText is
 * called again.
 */
#include "game/tools/language/ULanguageItem.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/tools/language/ULanguageManager.h"

REGISTER_TYPE(ULanguageItem);

void ULanguageItem::Reflect(engine::Type<ULanguageItem>& type) {
    type.Field("key", &ULanguageItem::key).Field("component", &ULanguageItem::component);
}

void ULanguageItem::UpdateText() {
    if (!component) component = Object().GetComponentInChildren<engine::TextFace>();
    // An empty key leaves the label's own text alone.
    if (component && !key.empty()) component->SetText(ULanguageManager::GetString(key));
}
