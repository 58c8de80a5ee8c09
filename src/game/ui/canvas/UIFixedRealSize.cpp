/*
 * Recomputes the object's local scale from pixel density and screen height on every frame, so a
 * change in either shows at the next one.
 */
#include "game/ui/canvas/UIFixedRealSize.h"

#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"

REGISTER_TYPE(UIFixedRealSize);

void UIFixedRealSize::Reflect(engine::Type<UIFixedRealSize>& type) {
    type.Field("_realSizeFactor", &UIFixedRealSize::_realSizeFactor).Field("_power", &UIFixedRealSize::_power);
    type.Method("Apply", &UIFixedRealSize::Apply);
}

void UIFixedRealSize::Apply() {
    const float density = engine::Device::Get().pixelDensity;
    // With both fields at 1, a density of 400 on a screen 1600 high gives 2 * 400 / 1600 = 0.5; a
    // density of 0 gives a scale of 1.
    const float scale = density == 0 ? 1 : std::pow(2 * _realSizeFactor * density / engine::Screen::Height(), _power);
    Object().SetLocalScale(engine::Vector3(scale));
}
