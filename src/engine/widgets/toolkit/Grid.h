#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/widgets/core/Arranger.h"

namespace engine {

/// Places its children in equal cells, row by row from the top left, and keeps doing so as they come and go.
class Grid : public Component, public Arranger {
public:
    using Order = std::function<bool(SceneObject& first, SceneObject& second)>;

    static void Reflect(Type<Grid>& type);

    Vector2 Cell() const { return _cell; }
    void SetCell(Vector2 cell) { _cell = cell; }
    /// Whether one child comes before another; without an order they go as siblings.
    void SetOrder(Order order) { _order = std::move(order); }
    /// The children that have a cell, in their order.
    std::vector<Ref<SceneObject>> Items() const;
    /// Places them now instead of before the next drawing.
    void Reposition();

    void Arrange() override;

private:
    Vector2 _cell{100, 100};
    int _columns = 0;
    Vector2 _pivot{0, 1};
    bool _hideInactive = true;
    Order _order;
    std::vector<Ref<SceneObject>> _placed;
};

}  // namespace engine
