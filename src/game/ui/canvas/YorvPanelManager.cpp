/*
 * Opens panels by name and records them in _openPath, whose last entry is the current one.
 * OpenPanel takes a panel from the cache or loads it, shows it on its layer and adds it to the
 * path. HidePanel dismisses a window and can take it off the path and reopen the one before. Going
 * back, by key or by button, is HidePanel applied to the top window.
 */
#include "game/ui/canvas/YorvPanelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/app/TestController.h"
#include "game/tools/UPanelManager.h"

namespace {

void ShowUnfinishedPanelTip() {
    UPanelManager::Instance()->ShowTips("界面暂未完成");
}

void LogPathChange(std::string_view change, const std::string& panelName) {
    if (TestController::Instance() && TestController::Instance()->showLog)
        engine::Log::Error("{}   {}", change, panelName);
}

}  // namespace

void YorvPanelManager::PanelConfig::Reflect(engine::Type<PanelConfig>& type) {
    type.Field("windowManager", &PanelConfig::windowManager).Field("rootTF", &PanelConfig::rootTF);
    type.Field("panelEnum", &PanelConfig::panelEnum);
    type.Field("layerBase", &PanelConfig::layerBase).Field("layerInterval", &PanelConfig::layerInterval);
}

REGISTER_TYPE(YorvPanelManager);

void YorvPanelManager::Reflect(engine::Type<YorvPanelManager>& type) {
    type.Field("panelConfigs", &YorvPanelManager::panelConfigs);
    type.Method("PanelReturn", &YorvPanelManager::PanelReturn);
    type.Method(
        "OpenBasePanel", +[](YorvPanelManager& panels, const std::string& panelName) {
            panels.OpenPanel(panelName, PanelEnum::Base, true);
        });
}

void YorvPanelManager::OpenPanel(const std::string& panelName, PanelEnum panelEnum, bool hidePre) {
    const engine::Ref<engine::SceneObject> panel = GetWindowTransform(panelName);
    // This comes before anything is hidden, so a panel that cannot be loaded leaves the current
    // one in place.
    if (!panel) return ShowUnfinishedPanelTip();
    if (panelEnum == PanelEnum::Base && hidePre) HidePrePanel();

    const PanelConfig& config = GetPanelConfig(panelEnum);
    const auto window = panel->GetComponent<Menu::Window>();
    panel->SetName(panelName);
    // A base panel is shown through its layer's window manager; one of another layer is shown
    // directly, and nothing is hidden for it.
    if (panelEnum == PanelEnum::Base) {
        config.windowManager->ShowWindows({window});
    } else {
        window->Show();
    }
    panel->SetParent(config.rootTF, engine::KeepPose::Local);
    window->Init(panelName);
    AddPanelInPath(panelName);
}

void YorvPanelManager::HidePanel(Menu::Window& window, bool moveOutPath, bool openPre) {
    window.Dismiss();
    if (moveOutPath) RemovePanelPath(window.PanelName());
    if (!openPre) return;
    // Read after the removal above: closing Bag on the path Home, Shop, Bag makes Shop the
    // previous one. Reopening Shop does not add it twice, since it is already on top. An emptied
    // path falls back to Home, with nothing to hide first.
    const std::string previous = _openPath.empty() ? "Home" : _openPath.back();
    OpenPanel(previous, PanelEnum::Base, !_openPath.empty());
}

void YorvPanelManager::HidePrePanel() {
    // The dismissed panel stays on the path so that PanelReturn can come back to it. Reopening is
    // off, as OpenPanel is the caller and would otherwise be entered again.
    if (const auto window = TopWindow()) HidePanel(*window, false, false);
}

void YorvPanelManager::PanelReturn() {
    // Only a base panel hid the one before it when opened, so only closing a base panel has to
    // bring that one back.
    if (const auto window = TopWindow()) HidePanel(*window, true, window->panelEnum == PanelEnum::Base);
}

const YorvPanelManager::PanelConfig& YorvPanelManager::GetPanelConfig(PanelEnum panelEnum) const {
    const auto found = std::ranges::find(panelConfigs, panelEnum, &PanelConfig::panelEnum);
    // The fallback needs at least one record; at() throws on an empty list.
    return found != panelConfigs.end() ? *found : panelConfigs.at(0);
}

engine::Ref<engine::SceneObject> YorvPanelManager::GetWindowTransform(const std::string& panelName) {
    // The lookup leaves an empty entry for a new name. After a failed load that entry still tests
    // as empty, so the next call tries again.
    if (const auto cached = _panelCache[panelName]) return cached;
    const auto original = engine::Resources::Load<engine::SceneObject>(std::string(UiPrefabPath) + panelName);
    if (!original) {
        ShowUnfinishedPanelTip();
        return nullptr;
    }
    const auto panel = engine::Instantiate(original);
    panel->SetName(panelName);
    return _panelCache[panelName] = panel;
}

void YorvPanelManager::AddPanelInPath(const std::string& panelName) {
    // Only the top is compared, so a name can be on the path more than once: opening A, B, A
    // records all three.
    if (!CheckPanelInTop(panelName)) _openPath.push_back(panelName);
    LogPathChange("添加界面", panelName);
}

void YorvPanelManager::RemovePanelPath(const std::string& panelName) {
    if (_openPath.empty()) return;
    LogPathChange("移出界面", _openPath.back());
    // The top entry goes before an older one of the same name: removing A from A, B, A leaves A,
    // B. A name that is not on top loses its oldest entry.
    const auto entry = CheckPanelInTop(panelName) ? _openPath.end() - 1 : std::ranges::find(_openPath, panelName);
    if (entry != _openPath.end()) _openPath.erase(entry);
}

bool YorvPanelManager::CheckPanelInTop(const std::string& panelName) const {
    return !_openPath.empty() && _openPath.back() == panelName;
}

bool YorvPanelManager::CheckHasPanelOpen(const std::string& panelName) const {
    return std::ranges::count(_openPath, panelName) > 0;
}

void YorvPanelManager::OnFrame() {
    if (engine::Input::KeyUp(engine::Key::Escape)) PanelReturn();
}

engine::Ref<Menu::Window> YorvPanelManager::TopWindow() const {
    // A name can be on the path without a loaded panel, since AddPanelInPath is public; the result
    // is then empty.
    const auto top = _openPath.empty() ? _panelCache.end() : _panelCache.find(_openPath.back());
    return top != _panelCache.end() && top->second ? top->second->GetComponent<Menu::Window>() : nullptr;
}
