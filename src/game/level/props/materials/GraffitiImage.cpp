/*
 * Widens the picture by elapsed time while painting is on. Switching it off only pauses, as _timer
 * is kept.
 */
#include "game/level/props/materials/GraffitiImage.h"

#include "engine/assets/Material.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(GraffitiImage);

void GraffitiImage::Reflect(engine::Type<GraffitiImage>& type) {
    type.Field("_material", &GraffitiImage::_material).Field("_time", &GraffitiImage::_time);
    type.Method("StartPainting", &GraffitiImage::StartPainting);
}

void GraffitiImage::OnFirstFrame() {
    _material->SetFloat("_Width", 0);
}

void GraffitiImage::OnFrame() {
    if (!_paint) return;
    _timer += engine::Time::Delta();
    _material->SetFloat("_Width", _time > 0 ? _timer / _time : 1);
    // The frame that passes _time has already written its width, so 2.02 of 2 seconds ends at
    // 1.01.
    _paint = _timer <= _time;
}
