/*
 * Walks the object's whole subtree, hidden children included, and adds a canvas component beside
 * each toolkit sprite, texture or label. The two picture conversions share one template, which
 * also turns buttons into `UButton`s; labels have their own path, as they carry text, a
 * translation key and an effect. An object that has the canvas twin already keeps it as it is, so
 * a second run adds no duplicates.
 */
#include "game/ui/canvas/ChangeWispToYorv.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/canvas/CanvasRawImage.h"
#include "engine/widgets/canvas/CanvasShadow.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localize.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/tools/display/UButton.h"
#include "game/ui/canvas/YorvLocalize.h"

namespace {

/// Null when the object has one already.
template <class Twin>
Twin* AddTwin(engine::SceneObject& object, const engine::Widget& widget) {
    if (object.GetComponent<Twin>()) return nullptr;
    Twin* twin = object.AddComponent<Twin>();
    twin->SetColor(widget.GetColor());
    twin->SetSize(widget.Size());
    return twin;
}

template <class Picture, class Twin>
void ConvertPictures(const engine::SceneObject& root, bool remove) {
    // A component destroyed at once can still be read until the frame ends.
    for (Picture* picture : root.GetComponentsInChildren<Picture>(engine::Inactive::Include)) {
        engine::SceneObject& object = picture->Object();
        // Looked up before the removal, since the button's presence decides both the twin's touch
        // setting and the new `UButton`.
        engine::Button* button = object.GetComponent<engine::Button>();
        if (remove) {
            engine::DestroyNow(button);
            engine::DestroyNow(picture);
        }
        // Only a new twin has its touch setting changed: a picture with a button takes touches,
        // one without does not.
        if (Twin* twin = AddTwin<Twin>(object, *picture)) twin->SetTouchable(button != nullptr);
        // Independent of the twin, so an object whose twin exists already can still gain its
        // `UButton`.
        if (button && !object.GetComponent<UButton>()) object.AddComponent<UButton>();
    }
}

void AddTextEffect(engine::SceneObject& object, const engine::Label& label) {
    // A label with neither effect gets no extra component.
    if (label.GetEffect() == engine::Label::Effect::Shadow) {
        object.AddComponent<engine::CanvasShadow>()->Set(label.EffectColor(), label.EffectDistance());
    } else if (label.GetEffect() == engine::Label::Effect::Outline) {
        object.AddComponent<engine::CanvasOutline>()->Set(label.EffectColor(), label.EffectDistance());
    }
}

}  // namespace

REGISTER_TYPE(ChangeWispToYorv);

void ChangeWispToYorv::Reflect(engine::Type<ChangeWispToYorv>& type) {
    type.Method("ChangeImage", &ChangeWispToYorv::ChangeImage);
    type.Method("ChangeRawImage", &ChangeWispToYorv::ChangeRawImage);
    type.Method("ChangeText", &ChangeWispToYorv::ChangeText);
}

void ChangeWispToYorv::ChangeImage(bool beRemove) {
    ConvertPictures<engine::Sprite, engine::CanvasImage>(Object(), beRemove);
}

void ChangeWispToYorv::ChangeRawImage(bool beRemove) {
    ConvertPictures<engine::TextureWidget, engine::CanvasRawImage>(Object(), beRemove);
}

void ChangeWispToYorv::ChangeText(bool beRemove) {
    for (engine::Label* label : Object().GetComponentsInChildren<engine::Label>(engine::Inactive::Include)) {
        engine::SceneObject& object = label->Object();
        // Must be fetched before the removal below, because its key is still needed for the canvas
        // twin.
        engine::Localize* localize = object.GetComponent<engine::Localize>();
        if (beRemove) {
            engine::DestroyNow(localize);
            engine::DestroyNow(label);
        }
        engine::CanvasText* text = AddTwin<engine::CanvasText>(object, *label);
        // Skips the text, key and effect of an existing twin. With `beRemove` the label is gone
        // even so.
        if (!text) continue;
        text->SetText(label->Text());
        text->SetFontSize(label->FontSize());
        // Hands over the key and not just the current text, so that the twin can be translated
        // too.
        if (localize) object.AddComponent<YorvLocalize>()->key = localize->TextKey();
        AddTextEffect(object, *label);
    }
}
