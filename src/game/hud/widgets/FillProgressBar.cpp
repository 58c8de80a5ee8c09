/*
 * Draws a value as two fills over a shared maximum, the second trailing the first when the value
 * falls.
 */
#include "game/hud/widgets/FillProgressBar.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Sprite.h"

REGISTER_TYPE(FillProgressBar);

void FillProgressBar::Reflect(engine::Type<FillProgressBar>& type) {
    type.Field("_fill", &FillProgressBar::_fill).Field("_fillContent", &FillProgressBar::_fillContent);
}

void FillProgressBar::Refresh(float cur, float max) {
    _maxNum = max;
    _curNum = cur;
    _num = std::max(_num, cur);
    if (cur == max) _num = cur;
    // A drop from 100 to 60 leaves _num at 100 and makes this 40 per second, so the trail takes
    // one second.
    _interval = _num - _curNum;
    Show(_fill, _curNum);
    Show(_fillContent, _num);
}

void FillProgressBar::OnFrame() {
    _num = engine::MoveTowards(_num, _curNum, _interval * engine::Time::UnscaledDelta());
    Show(_fillContent, _num);
}

void FillProgressBar::Show(engine::Sprite* fill, float value) const {
    // Before the first Refresh the maximum is 0, and dividing by it must be avoided.
    if (fill && _maxNum > 0) fill->SetFillAmount(value / _maxNum);
}
