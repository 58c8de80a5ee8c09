/*
 * Disables the UI cameras and remembers which ones to restore.
 */
#include "game/ui/windows/InputBlock.h"

#include "engine/widgets/toolkit/UiCamera.h"

namespace Menu {

void InputBlock::Block() {
    for (const auto& camera : engine::FindComponents<engine::UiCamera>()) {
        // Cameras that were already off are not recorded, so releasing leaves them off.
        if (camera->IsEnabled()) _switchedOff.push_back(camera);
        camera->SetEnabled(false);
    }
}

void InputBlock::Release() {
    for (engine::UiCamera* camera : std::exchange(_switchedOff, {})) {
        if (camera) camera->SetEnabled(true);
    }
}

}  // namespace Menu
