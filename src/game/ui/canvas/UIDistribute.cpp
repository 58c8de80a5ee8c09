/*
 * Lays out child widgets in a grid by setting their anchors as shares of the container, filling
 * rows from the top left. `OnFrame` runs the layout when `_reposition` is set, and `RepositionNow`
 * runs it at once and clears the flag.
 */
#include "game/ui/canvas/UIDistribute.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(UIDistribute);

void UIDistribute::Reflect(engine::Type<UIDistribute>& type) {
    type.Field("_maxColumns", &UIDistribute::_maxColumns).Field("_hideInactive", &UIDistribute::_hideInactive);
    type.Field("_padding", &UIDistribute::_padding).Field("_minSize", &UIDistribute::_minSize);
    type.Field("_maxSize", &UIDistribute::_maxSize).Field("_ignoreChildren", &UIDistribute::_ignoreChildren);
    type.Method("Reposition", &UIDistribute::Reposition).Method("RepositionNow", &UIDistribute::RepositionNow);
}

void UIDistribute::RepositionNow() {
    _reposition = false;
    // Emptying the list makes `Children` collect afresh, so added, removed or hidden children are
    // noticed.
    _children.clear();
    const int count = static_cast<int>(Children().size());
    if (count == 0) return;

    const auto container = GetComponent<engine::Widget>();
    container->UpdateAnchors();
    // A limit below 1 puts everything in one row.
    const int columns = _maxColumns < 1 ? count : std::min(count, _maxColumns);
    // Rounds up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const engine::Vector2 cell = CellSize(container->Size(), columns, rows);
    const engine::Vector2 half = _padding / 2.0f;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        // Vertical shares run from the bottom, hence the `1 -`. Among 5 children in 3 columns,
        // child 4 has column 1 and row 1, so it spans 1/3 to 2/3 across and 0 to 1/2 upwards.
        // Neighbours each give up half the padding, and edges on the rim of the grid give up none.
        _children[i]->SetAnchors({
            .left = engine::Anchor{column * cell.x, column > 0 ? half.x : 0},
            .right = engine::Anchor{(column + 1) * cell.x, column < columns - 1 ? -half.x : 0},
            .bottom = engine::Anchor{1 - (row + 1) * cell.y, row < rows - 1 ? half.y : 0},
            .top = engine::Anchor{1 - row * cell.y, row > 0 ? -half.y : 0},
        });
    }
}

const std::vector<engine::Ref<engine::Widget>>& UIDistribute::Children() {
    // An empty result is not remembered, so the next call searches again.
    if (!_children.empty()) return _children;
    for (const auto& child : Object().Children()) {
        if (std::ranges::count(_ignoreChildren, child) > 0 || (_hideInactive && !child->IsActiveSelf())) continue;
        if (const auto widget = child->GetComponent<engine::Widget>()) _children.push_back(widget);
    }
    return _children;
}

void UIDistribute::OnFrame() {
    if (_reposition) RepositionNow();
}

engine::Vector2 UIDistribute::CellSize(engine::Vector2 container, int columns, int rows) const {
    engine::Vector2 cell = 1.0f / engine::Vector2(columns, rows);
    for (const int axis : {0, 1}) {
        // An axis without size keeps its even share, which also avoids dividing by zero.
        if (container[axis] <= 0) continue;
        // In a container 300 wide, 3 columns get 1/3 each; a minimum of 120 raises that to 0.4,
        // and the grid then reaches past the container.
        cell[axis] = std::max(cell[axis], _minSize[axis] / container[axis]);
        // A maximum of 0 means no limit. Applied last, the maximum wins over a larger minimum.
        if (_maxSize[axis] != 0) cell[axis] = std::min(cell[axis], _maxSize[axis] / container[axis]);
    }
    return cell;
}
