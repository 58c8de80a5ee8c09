/*
 * Switches and fills widgets that a scene may leave out, and restarts effects.
 */
#include "game/hud/OptionalWidgets.h"

#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/toolkit/Label.h"

namespace GameScreen {

void ShowIfSet(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowIfSet(engine::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

void WriteIfSet(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The label gets the text with its markup, the canvas twin gets it stripped; either may be null
// without affecting the other.
void WriteIfSet(engine::Label* label, engine::CanvasText* twin, const std::string& text) {
    WriteIfSet(label, text);
    if (twin) twin->SetText(engine::StripMarkup(text));
}

void Restart(engine::SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace GameScreen
