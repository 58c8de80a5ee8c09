#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class UiCamera;
}

namespace Menu {

/// Switches the toolkit's input off and back to what it was. Blocks do not nest: the first release ends them all.
class InputBlock {
public:
    void Block();
    void Release();

private:
    std::vector<engine::Ref<engine::UiCamera>> _switchedOff;
};

}  // namespace Menu
