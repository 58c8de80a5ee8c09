/*
 * Lists the windows and popups in view, finds the topmost popup by panel depth, and assigns depths
 * when popups are stacked.
 */
#include "game/ui/windows/WindowManager.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Panel.h"
#include "game/ui/small/SetPanelDepth.h"

namespace Menu {

namespace {

constexpr int PopupDepthStep = 5;

}  // namespace

REGISTER_TYPE(WindowManager);

WindowManager::WindowList WindowManager::ActiveWindows() const {
    WindowList windows = WindowSwitcher::ActiveWindows();
    for (const auto& extra : ExtraWindows()) {
        if (extra && extra->Object().IsActiveInHierarchy()) windows.push_back(extra);
    }
    return windows;
}

engine::Ref<PopupWindow> WindowManager::ActivePopupTop() const {
    const PopupList popups = ActivePopupWindows();
    const auto depthOf = [](const PopupWindow* popup) { return popup->GetComponent<engine::Panel>()->Depth(); };
    // The empty case is caught first because there would be no element to dereference.
    return popups.empty() ? nullptr : *std::ranges::max_element(popups, {}, depthOf);
}

// Returns the depth for the next popup: one stacked at 20 yields 25.
int WindowManager::StackPopup(engine::Panel& panel, int depth) {
    panel.SetDepth(depth);
    panel.SetSortingOrder(depth);
    // Inactive followers are included so that their order is already right when they are switched
    // on later.
    for (const auto& follower : panel.Object().GetComponentsInChildren<SetPanelDepth>(engine::Inactive::Include)) {
        follower->SetSortOrder();
    }
    return depth + PopupDepthStep;
}

}  // namespace Menu
