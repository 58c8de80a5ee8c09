#pragma once

#include "engine/widgets/core/Element.h"

namespace engine {

/// A rectangle of the toolkit, invisible by itself. Within a panel, widgets go by depth and then by hierarchy.
class Widget : public Element {
public:
    static void Reflect(Type<Widget>& type);

    int Depth() const override { return _depth; }
    void SetDepth(int depth);
    bool IsOnCanvas() const override { return false; }

private:
    int _depth = 0;
};

}  // namespace engine
