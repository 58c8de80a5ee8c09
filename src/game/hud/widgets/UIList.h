#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Widget;
}  // namespace engine

/// Spreads its children evenly along one axis, over a length that grows with their number.
class UIList : public engine::Component {
public:
    NESTED_ENUM(Arrangement, Horizontal, Vertical);
    NESTED_ENUM(Alignment, Start, End);

    static void Reflect(engine::Type<UIList>& type);

    float Size() const;
    void Reposition();

protected:
    void OnFirstFrame() override { Reposition(); }

private:
    void FitBackground();

    float _minSize = 0;
    float _sizeScale = 0;
    float _sizePow = 1;
    Arrangement _arrangement = Arrangement::Horizontal;
    Alignment _alignment = Alignment::Start;
    engine::Ref<engine::Widget> _background;
    float _backgroundBorder = 0;
    float _minBackGroundSize = 0;
    float _baseOffset = 0;
    /// Where the first child stands in a list of one, two... children.
    std::vector<float> _customOffset;
    /// Authored; the clip lays the list out itself.
    bool repositionNow = false;
};
