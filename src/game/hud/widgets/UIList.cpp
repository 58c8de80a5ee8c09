/*
 * Lays out the children of its object in a row or column and, when a background is set, stretches
 * that to match. Size derives the total length from the child count, Reposition spreads the
 * children over it, and FitBackground then uses the same length. Children added after the first
 * frame are not placed until Reposition is called again.
 */
#include "game/hud/widgets/UIList.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Widget.h"

#include <cmath>

REGISTER_TYPE(UIList);

void UIList::Reflect(engine::Type<UIList>& type) {
    type.Field("_minSize", &UIList::_minSize)
        .Field("_sizeScale", &UIList::_sizeScale)
        .Field("_sizePow", &UIList::_sizePow)
        .Field("_arrangement", &UIList::_arrangement)
        .Field("_alignment", &UIList::_alignment)
        .Field("_background", &UIList::_background)
        .Field("_backgroundBorder", &UIList::_backgroundBorder)
        .Field("_minBackGroundSize", &UIList::_minBackGroundSize)
        .Field("_baseOffset", &UIList::_baseOffset)
        .Field("_customOffset", &UIList::_customOffset)
        .Field("repositionNow", &UIList::repositionNow);
    type.Method("Reposition", &UIList::Reposition);
}

// With _minSize 100, _sizeScale 50 and _sizePow 1, three children give 100 + 50 * 2 = 200, so
// Reposition puts them 100 apart.
float UIList::Size() const {
    return _minSize + _sizeScale * std::pow(static_cast<float>(std::max(Object().ChildCount() - 1, 0)), _sizePow);
}

void UIList::Reposition() {
    const int gaps = Object().ChildCount() - 1;
    if (gaps < 0) return;
    const float direction = _alignment == Alignment::End ? -1.0f : 1.0f;
    const float step = gaps > 0 ? direction * Size() / static_cast<float>(gaps) : 0;
    // Two children have one gap and read _customOffset[1]; counts beyond the list fall back to
    // _baseOffset.
    const float start = gaps < std::ssize(_customOffset) ? _customOffset[gaps] : _baseOffset;
    const engine::Vector3 axis = _arrangement == Arrangement::Horizontal ? engine::Right : engine::Up;
    for (int i = 0; i <= gaps; ++i) {
        Object().Child(i).SetLocalPosition(axis * (start + step * static_cast<float>(i)));
        Object().Child(i).GetComponent<engine::Widget>()->SetDepth(i);
    }
    if (_background) FitBackground();
}

void UIList::FitBackground() {
    const float length = std::max(_minBackGroundSize, std::trunc(Size() + _backgroundBorder));
    engine::Vector2 size = _background->Size();
    (_arrangement == Arrangement::Horizontal ? size.x : size.y) =
        std::trunc(length / _background->Object().LocalScale().x);
    _background->SetSize(size);
}
