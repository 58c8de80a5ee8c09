#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "game/tools/UTools.h"
#include "game/tools/panels/UVisualPanel.h"

class UAlertTipItem;

/// The panel stack of the canvas interface, and the floating tips. Panels are made from the templates in "UIPrefabs/"
/// under the scene objects "_NormalRoot" and "_PopupRoot".
class UPanelManager : public USingletonMono<UPanelManager> {
public:
    static constexpr const char* PREFAB_PATH = "UIPrefabs/";
    static constexpr const char* UPANEL_BASE = "UPanelBase";
    using TipHandler = engine::Callback<const std::string&>;

    static void Reflect(engine::Type<UPanelManager>& type);

    /// With `open` false the panel is only created, hidden.
    void OpenPanel(const std::string& toPanelName, const std::string& fromPanelName = {}, bool open = true);
    void HidePanel(const std::string& panelName, bool isDestoryOnHide = false);
    /// The panel is named after its type.
    template <class T>
    void OpenPanel(const std::string& fromPanelName = {}, bool open = true) {
        OpenPanel(SimpleNameOf(typeid(T)), fromPanelName, open);
    }
    template <class T>
    void HidePanel(bool isDestoryOnHide = false) {
        HidePanel(SimpleNameOf(typeid(T)), isDestoryOnHide);
    }
    /// The back action.
    void PanelReturn();
    /// Hides the panels above that one on the stack, but never the bottom one.
    void CleanUIPanel(const std::string& panelName);
    /// Both destroy the panels whose templates say so, then let go of what only they used.
    void DestroyAllPanel();
    void DoRealDestroyAllPanel();
    engine::Ref<engine::SceneObject> GetTopShownPanel() const;

    void ShowTips(const std::string& tip) { _tipHandler(tip); }
    /// A handler replaces the floating tip, and removing it brings that back.
    void AddShowTipEvent(TipHandler handler) { _tipHandler = std::move(handler); }
    void RemoveShowTipEvent() { _tipHandler = {this, &UPanelManager::ShowAlertTip}; }

    // For the panel base.
    UPanelInfo* LoadPanel(const std::string& panelName);
    void SetPanelSpecialFunction(const std::string& panelName, engine::Callback<> action);
    std::optional<std::string> GetCurrentOpenPanel(UPanelType type) const;
    int GetPanelRootsLayer(UPanelType type);
    void SetPanelRootsLayer(UPanelType type, int layer);

    bool UseDefaultBackKey = true;
    bool useOnCloseEvent = false;
    bool AutoCanvasOrder = true;

protected:
    void OnWake() override { Init(); }

private:
    static std::string SimpleNameOf(const std::type_info& type);

    void Init();
    void AdoptPanels(engine::SceneObject& root);
    void DoUpdate();
    void ShowAlertTip(const std::string& tip);
    engine::Ref<URootsLayer> RootOf(UPanelType type);
    engine::Ref<engine::SceneObject> LivePanel(const std::string& panelName) const;
    engine::Ref<engine::SceneObject> CreatePanel(const std::string& panelName, const UPanelInfo& info);
    void PushShown(const std::string& panelName);
    engine::Routine UnloadUnusedResources();

    engine::Ref<engine::SceneObject> TipRoot;
    engine::Ref<UAlertTipItem> tipsPrefab;
    engine::Vector3 tipsStartPos;

    std::map<std::string, UPanelInfo> panelInfoMap;
    engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>> panelTransformMap;
    std::vector<std::string> mShownPanelStack;
    engine::Ref<engine::SceneObject> normalParent;
    engine::Ref<engine::SceneObject> popupParent;
    engine::Ref<URootsLayer> normalLayer;
    engine::Ref<URootsLayer> popupLayer;
    bool isAlreadyInit = false;
    TipHandler _tipHandler;
};
