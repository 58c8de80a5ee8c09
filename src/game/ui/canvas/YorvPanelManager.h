#pragma once

#include <map>

#include "game/ui/windows/WindowManager.h"

/// The panel stack of the canvas menus. It loads panels from "UIPrefabs/" once, and keeps the path of those opened.
class YorvPanelManager : public engine::Component {
public:
    struct PanelConfig {
        static void Reflect(engine::Type<PanelConfig>& type);

        engine::Ref<Menu::WindowManager> windowManager;
        engine::Ref<engine::SceneObject> rootTF;
        PanelEnum panelEnum = PanelEnum::Base;
        /// Authored; the layers keep their own sorting.
        int layerBase = 0;
        int layerInterval = 0;
    };

    static constexpr std::string_view UiPrefabPath = "UIPrefabs/";

    static void Reflect(engine::Type<YorvPanelManager>& type);
    /// Empty outside the canvas menus.
    static engine::Ref<YorvPanelManager> Instance() { return _instance; }

    /// `hidePre` dismisses the top of the path first, and counts only on the base layer.
    void OpenPanel(const std::string& panelName, PanelEnum panelEnum, bool hidePre);
    /// `openPre` reopens the top of the path, or "Home", on the base layer.
    void HidePanel(Menu::Window& window, bool moveOutPath, bool openPre);
    void HidePrePanel();
    /// One step back.
    void PanelReturn();

    /// The first record serves for a layer without one.
    const PanelConfig& GetPanelConfig(PanelEnum panelEnum) const;
    /// Loads the panel on first use. Empty, with a tip, when there is no such template.
    engine::Ref<engine::SceneObject> GetWindowTransform(const std::string& panelName);

    void AddPanelInPath(const std::string& panelName);
    void RemovePanelPath(const std::string& panelName);
    bool CheckPanelInTop(const std::string& panelName) const;
    bool CheckHasPanelOpen(const std::string& panelName) const;
    /// Oldest first.
    const std::vector<std::string>& PanelOpenList() const { return _openPath; }
    /// By panel name; only grows.
    const std::map<std::string, engine::Ref<engine::SceneObject>>& PanelCache() const { return _panelCache; }

    /// Panels stay for the life of the scene.
    void DestroyPanel(const std::string& /*panelName*/) {}
    void OnDestory() { _instance = nullptr; }

protected:
    void OnWake() override { _instance = this; }
    void OnFrame() override;

private:
    engine::Ref<Menu::Window> TopWindow() const;

    static inline engine::Ref<YorvPanelManager> _instance;

    std::vector<PanelConfig> panelConfigs;
    std::map<std::string, engine::Ref<engine::SceneObject>> _panelCache;
    std::vector<std::string> _openPath;
};
