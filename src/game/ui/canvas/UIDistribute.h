#pragma once

#include "engine/widgets/toolkit/Widget.h"

/// Lays its child widgets out in equal cells of the widget on its own object, by anchoring them to it.
class UIDistribute : public engine::Component {
public:
    static void Reflect(engine::Type<UIDistribute>& type);

    /// In its next per-frame step.
    void Reposition() { _reposition = true; }
    void RepositionNow();
    /// Those of the last layout.
    const std::vector<engine::Ref<engine::Widget>>& Children();

protected:
    void OnFrame() override;

private:
    /// In shares of the container.
    engine::Vector2 CellSize(engine::Vector2 container, int columns, int rows) const;

    int _maxColumns = 0;
    bool _hideInactive = true;
    engine::Vector2 _padding{0, 0};
    engine::Vector2 _minSize{0, 0};
    engine::Vector2 _maxSize{0, 0};
    std::vector<engine::Ref<engine::SceneObject>> _ignoreChildren;

    std::vector<engine::Ref<engine::Widget>> _children;
    bool _reposition = false;
};
