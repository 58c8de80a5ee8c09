/*
 * Gives a popup its depth and returns the depth for the next one, so 6 leads to 8.
 */
#include "game/ui/canvas/YorvWindowManager.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Panel.h"

namespace Menu {

REGISTER_TYPE(YorvWindowManager);

int YorvWindowManager::StackPopup(engine::Panel& panel, int depth) {
    constexpr int DepthStep = 2;
    panel.SetDepth(depth);
    return depth + DepthStep;
}

}  // namespace Menu
