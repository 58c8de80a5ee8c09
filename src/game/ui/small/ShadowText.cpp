/*
 * Sets the sideways scale from the label's text length on each frame, leaving the other two axes
 * alone.
 */
#include "game/ui/small/ShadowText.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(ShadowText);

void ShadowText::Reflect(engine::Type<ShadowText>& type) {
    type.Field("_targetLabel", &ShadowText::_targetLabel).Field("_sizeMultiplier", &ShadowText::_sizeMultiplier);
    type.Field("_maxSize", &ShadowText::_maxSize);
}

void ShadowText::OnFrame() {
    engine::Vector3 scale = Object().LocalScale();
    // Ten characters at a multiplier of 0.5 give 5, which a _maxSize of 4 cuts to 4.
    scale.x = engine::text::Length(_targetLabel->Text()) * _sizeMultiplier;
    if (_maxSize != 0) scale.x = std::min(scale.x, _maxSize);
    Object().SetLocalScale(scale);
}
