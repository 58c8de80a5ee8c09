#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// The popup that shows while an answer is awaited.
class LoadingPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<LoadingPopup>& type);

    void SetLockInput(bool blockInput) { _inputLocker->SetActive(blockInput); }

private:
    engine::Ref<engine::SceneObject> _inputLocker;
};

}  // namespace Menu
