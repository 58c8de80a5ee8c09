/*
 * Shows the clip as a row of slots and as a text counter, either of which may be absent.
 * SetClipSize fits the row to the clip and then passes through SetAmmoInfo, so both are refreshed
 * by the same path.
 */
#include "game/hud/screens/HUDClip.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Widget.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/widgets/UIList.h"

REGISTER_TYPE(HUDClip);

void HUDClip::Reflect(engine::Type<HUDClip>& type) {
    type.Field("_ammoClip", &HUDClip::_ammoClip)
        .Field("clipNumKey", &HUDClip::clipNumKey)
        .Field("clipNumLabel", &HUDClip::clipNumLabel)
        .Field("clipNumLabelText", &HUDClip::clipNumLabelText);
}

void HUDClip::SetClipSize(int clipSize) {
    if (_ammoClip) ResizeSlots(clipSize);
    // Must be stored before SetAmmoInfo, which uses it for the counter's text and for the number
    // of slots to fill.
    _clipSize = clipSize;
    SetAmmoInfo(clipSize);
}

void HUDClip::SetAmmoInfo(int clipCount) {
    if (_ammoClip) FillSlots(clipCount);
    const std::string key = clipNumKey + (clipCount != 0 ? "_1" : "_2");
    GameScreen::WriteIfSet(clipNumLabel, clipNumLabelText, engine::Localization::Format(key, clipCount, _clipSize));
}

void HUDClip::ResizeSlots(int count) {
    engine::SceneObject& list = _ammoClip->Object();
    // Slots are copies of the first one: once a clip of none has removed them all, there is nothing left to copy.
    while (list.ChildCount() < count && list.ChildCount() > 0) {
        const engine::Ref<engine::SceneObject> first = list.Child(0);
        engine::Instantiate(first, &list)->SetName(first->Name());
    }
    // A negative size counts as 0; otherwise the loop would ask an empty list for its first child.
    while (list.ChildCount() > std::max(count, 0)) {
        engine::SceneObject& first = list.Child(0);
        // Detached first so that ChildCount drops at once, even if the destruction itself happens
        // later; the loop depends on that.
        first.SetParent(nullptr);
        engine::Destroy(&first);
    }
    _ammoClip->Reposition();
}

void HUDClip::FillSlots(int loaded) {
    // Guards against a row with fewer slots than the clip size.
    const int slots = std::min(_clipSize, _ammoClip->Object().ChildCount());
    for (int i = 0; i < slots; ++i) {
        const engine::SceneObject& slot = _ammoClip->Object().Child(i);
        slot.FindChild("Bullet")->SetActive(i < loaded);
        // Gives each slot its own pair of depths. For i = 2, the first child gets 5 and the second
        // gets 4 when loaded, or 0 when spent, which puts it behind the loaded ones.
        slot.Child(0).GetComponent<engine::Widget>()->SetDepth(2 * i + 1);
        slot.Child(1).GetComponent<engine::Widget>()->SetDepth(i < loaded ? 2 * i : 0);
    }
}
