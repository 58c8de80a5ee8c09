#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasText;
class Label;
}  // namespace engine

class UIList;

/// The ammunition display: a slot for each cartridge of the clip, and a counter.
class HUDClip : public engine::Component {
public:
    static void Reflect(engine::Type<HUDClip>& type);

    /// Shows a full clip of that size.
    void SetClipSize(int clipSize);
    void SetAmmoInfo(int clipCount);

private:
    void ResizeSlots(int count);
    void FillSlots(int loaded);

    engine::Ref<UIList> _ammoClip;
    /// The counter's text keys are this with "_1", or with "_2" when the clip is empty.
    std::string clipNumKey;
    engine::Ref<engine::Label> clipNumLabel;
    engine::Ref<engine::CanvasText> clipNumLabelText;

    int _clipSize = 0;
};
