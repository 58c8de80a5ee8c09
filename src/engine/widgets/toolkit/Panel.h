#pragma once

#include <optional>

#include "engine/widgets/core/Sheet.h"

namespace engine {

/// A sheet of widgets. Panels go by sorting order and then by depth; one with neither is drawn in place.
class Panel : public Sheet {
public:
    static void Reflect(Type<Panel>& type);

    int Depth() const override { return _depth.value_or(0); }
    void SetDepth(int depth);
    bool HasOwnOrder() const override { return _depth || SortingOrder() != 0; }

private:
    std::optional<int> _depth;
};

}  // namespace engine
