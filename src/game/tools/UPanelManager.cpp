/*
 * Creates, shows, stacks and destroys interface panels by name. Three containers share that name:
 * panelInfoMap caches what a template says, panelTransformMap holds the live instances, and
 * mShownPanelStack orders what was shown, newest last. OpenPanel loads the template, instantiates
 * it under a root when no instance lives, and pushes it; PanelReturn closes the top one and
 * reopens the next if the closed one was a normal panel. The roots exist only after Init, so the
 * methods that need them call it first.
 */
#include "game/tools/UPanelManager.h"

#include <cxxabi.h>

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/core/Element.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/panels/UAlertTipItem.h"

REGISTER_TYPE(UPanelManager);

namespace {

// A missing object is an error, whereas a missing URootsLayer is added on the spot.
engine::Ref<URootsLayer> PanelRootNamed(const std::string& name) {
    const auto root = engine::SceneObject::Find(name);
    if (!root) throw std::runtime_error("the panel manager needs an object named " + name);
    const auto layer = root->GetComponent<URootsLayer>();
    return layer ? layer : root->AddComponent<URootsLayer>();
}

}  // namespace

void UPanelManager::Reflect(engine::Type<UPanelManager>& type) {
    type.Field("UseDefaultBackKey", &UPanelManager::UseDefaultBackKey)
        .Field("useOnCloseEvent", &UPanelManager::useOnCloseEvent)
        .Field("AutoCanvasOrder", &UPanelManager::AutoCanvasOrder)
        .Field("TipRoot", &UPanelManager::TipRoot)
        .Field("tipsPrefab", &UPanelManager::tipsPrefab)
        .Field("tipsStartPos", &UPanelManager::tipsStartPos);
    type.Method("PanelReturn", &UPanelManager::PanelReturn).Method("ShowTips", &UPanelManager::ShowTips);
    // The lambda selects one OpenPanel overload and lets its default arguments apply.
    type.Method(
        "OpenPanel", +[](UPanelManager& manager, std::string name) { manager.OpenPanel(name); });
}

std::string UPanelManager::SimpleNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string qualified = name.get();
    // "a::B" gives "B". Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

void UPanelManager::Init() {
    // OnWake, OpenPanel and RootOf all come here; setting the flag before the work also stops a
    // nested call from repeating it.
    if (std::exchange(isAlreadyInit, true)) return;
    UTools::CheckTransform();
    UTools::UpdateList.Add(this, &UPanelManager::DoUpdate);
    // Installs ShowAlertTip as the tip handler, replacing one that was set before Init.
    RemoveShowTipEvent();
    normalLayer = PanelRootNamed("_NormalRoot");
    popupLayer = PanelRootNamed("_PopupRoot");
    normalParent = &normalLayer->Object();
    popupParent = &popupLayer->Object();
    AdoptPanels(*normalParent);
    AdoptPanels(*popupParent);
}

// Panels already placed in the scene become live under their object names, and the active ones are
// pushed in child order. One whose template does not load is registered all the same, so a live
// panel may have no entry in panelInfoMap.
void UPanelManager::AdoptPanels(engine::SceneObject& root) {
    for (const auto& panel : root.Children()) {
        LoadPanel(panel->Name());
        panelTransformMap.Add(panel->Name(), panel);
        if (panel->IsActiveSelf()) PushShown(panel->Name());
    }
}

void UPanelManager::DoUpdate() {
    if (UseDefaultBackKey && engine::Input::KeyDown(engine::Key::Escape)) PanelReturn();
}

// A failed load is not cached and is tried again on the next call. The returned pointer survives
// later insertions, because std::map does not move its nodes.
UPanelInfo* UPanelManager::LoadPanel(const std::string& panelName) {
    if (panelInfoMap.contains(panelName)) return &panelInfoMap.at(panelName);
    const auto original = engine::Resources::Load<engine::SceneObject>(PREFAB_PATH + panelName);
    if (!original) {
        TarrowLog::Error("找不到预制体UIPrefabs/" + panelName + ",请检查路径或名称");
        return nullptr;
    }
    // Copies of an inactive template start hidden, which OpenPanel relies on when `open` is false.
    original->SetActive(false);
    const auto visual = original->GetComponent<UVisualPanel>();
    if (!visual) {
        TarrowLog::Error(original->Name() + "上没有面板脚本！");
        return nullptr;
    }
    return &(panelInfoMap[panelName] = {original, visual->panelType, visual->canReturn, visual->destoryOnLoad});
}

engine::Ref<engine::SceneObject> UPanelManager::LivePanel(const std::string& panelName) const {
    return panelTransformMap.GetOr(panelName, nullptr);
}

engine::Ref<engine::SceneObject> UPanelManager::CreatePanel(const std::string& panelName, const UPanelInfo& info) {
    const auto panel =
        engine::Instantiate(info.trans, info.type == UPanelType::弹窗界面 ? popupParent.Get() : normalParent.Get());
    panel->SetName(panelName);
    panel->SetLocalPosition({});
    panel->SetLocalScale(engine::Vector3(1));
    if (const auto rectangle = panel->GetComponent<engine::Element>()) {
        constexpr engine::Anchor kStart{0, 0}, kEnd{1, 0};
        rectangle->SetAnchors({.left = kStart, .right = kEnd, .bottom = kStart, .top = kEnd});
    }
    return panelTransformMap.Set(panelName, panel);
}

// Erasing first keeps a name on the stack at most once and moves a reopened panel to the top: A,
// B, then A again gives B, A.
void UPanelManager::PushShown(const std::string& panelName) {
    std::erase(mShownPanelStack, panelName);
    mShownPanelStack.push_back(panelName);
}

void UPanelManager::OpenPanel(const std::string& toPanelName, const std::string& /*fromPanelName*/, bool open) {
    Init();
    const UPanelInfo* info = LoadPanel(toPanelName);
    auto panel = LivePanel(toPanelName);
    // Only creation needs the template's info, so an adopted panel opens even without it.
    if (!panel && info) panel = CreatePanel(toPanelName, *info);
    if (!panel || !open) return;
    PushShown(toPanelName);
    panel->SetActive(true);
    panel->SendMessage("UpdateLayerOnEnable");
}

void UPanelManager::HidePanel(const std::string& panelName, bool isDestoryOnHide) {
    const auto panel = LivePanel(panelName);
    if (!panel) return;
    panel->SetActive(false);
    if (isDestoryOnHide) {
        engine::Destroy(panel);
        panelTransformMap.Remove(panelName);
    }
    // A returnable normal panel that is merely hidden keeps its place on the stack, so that
    // PanelReturn can bring it back. Popups, destroyed panels and those without info leave it.
    const auto info = panelInfoMap.find(panelName);
    const bool returnable =
        info != panelInfoMap.end() && info->second.canReturn && info->second.type == UPanelType::普通界面;
    if (isDestoryOnHide || !returnable) std::erase(mShownPanelStack, panelName);
}

void UPanelManager::PanelReturn() {
    // In this mode the top panel gets the message and decides for itself; the stack is left alone
    // here.
    if (useOnCloseEvent) {
        if (const auto top = GetTopShownPanel()) top->SendMessage("OnClose");
        return;
    }
    if (mShownPanelStack.empty() || !panelInfoMap.contains(mShownPanelStack.back())) return;
    // A copy, because HidePanel may erase the very entry that back() refers to.
    const std::string closing = mShownPanelStack.back();
    const UPanelInfo& info = panelInfoMap.at(closing);
    // A function set by SetPanelSpecialFunction replaces the whole back action, hiding included.
    if (info.retFunc) return info.retFunc();

    HidePanel(closing);
    // HidePanel leaves a returnable panel on the stack, so it has to go before the next one is
    // read: with Home, Shop, Shop is removed and Home reopened.
    std::erase(mShownPanelStack, closing);
    // The temporary string is needed because PushShown erases the stack entry before it pushes the
    // name again.
    if (info.type == UPanelType::普通界面 && !mShownPanelStack.empty()) OpenPanel(std::string(mShownPanelStack.back()));
}

void UPanelManager::CleanUIPanel(const std::string& panelName) {
    // With A, B, C, D and the name B, D and C are hidden. A name that is not on the stack leaves
    // only A.
    while (mShownPanelStack.size() > 1 && mShownPanelStack.back() != panelName) {
        const std::string top = mShownPanelStack.back();
        HidePanel(top);
        // HidePanel may keep the name, so this erase is what makes the loop end.
        std::erase(mShownPanelStack, top);
    }
}

void UPanelManager::DestroyAllPanel() {
    for (const std::string& panelName : panelTransformMap.Keys()) HidePanel(panelName);
    DoRealDestroyAllPanel();
}

// The entries of panelInfoMap stay, so a destroyed panel can be created again by name.
void UPanelManager::DoRealDestroyAllPanel() {
    for (const auto& [panelName, info] : panelInfoMap) {
        if (!info.destoryOnLoad) continue;
        engine::Destroy(LivePanel(panelName));
        panelTransformMap.Remove(panelName);
    }
    StartRoutine(UnloadUnusedResources());
}

engine::Routine UPanelManager::UnloadUnusedResources() {
    // The destroyed panels point at what they showed until the end of the frame that destroys them, and this may be
    // called between two frames.
    AWAIT(engine::EndOfFrame());
    AWAIT(engine::NextFrame());
    AWAIT(engine::Resources::UnloadAllUnused());
}

engine::Ref<engine::SceneObject> UPanelManager::GetTopShownPanel() const {
    return mShownPanelStack.empty() ? nullptr : LivePanel(mShownPanelStack.back());
}

void UPanelManager::SetPanelSpecialFunction(const std::string& panelName, engine::Callback<> action) {
    if (UPanelInfo* info = LoadPanel(panelName)) info->retFunc = std::move(action);
}

// Takes the first active match in the order of panelTransformMap, which need not be the topmost on
// the stack.
std::optional<std::string> UPanelManager::GetCurrentOpenPanel(UPanelType type) const {
    for (const auto& [panelName, panel] : panelTransformMap) {
        const auto info = panelInfoMap.find(panelName);
        if (panel && panel->IsActiveSelf() && info != panelInfoMap.end() && info->second.type == type) return panelName;
    }
    return std::nullopt;
}

// Init makes this usable before OnWake has run. A type other than the two gives null, which reads
// as layer 0 and is ignored when setting.
engine::Ref<URootsLayer> UPanelManager::RootOf(UPanelType type) {
    Init();
    return type == UPanelType::弹窗界面 ? popupLayer : type == UPanelType::普通界面 ? normalLayer : nullptr;
}

int UPanelManager::GetPanelRootsLayer(UPanelType type) {
    const auto root = RootOf(type);
    return root ? root->rootsLayer : 0;
}

void UPanelManager::SetPanelRootsLayer(UPanelType type, int layer) {
    if (const auto root = RootOf(type)) root->rootsLayer = layer;
}

void UPanelManager::ShowAlertTip(const std::string& tip) {
    // Without a prefab the tip is dropped silently.
    if (!tipsPrefab) return;
    const auto item = engine::Instantiate(tipsPrefab, TipRoot);
    item->Object().SetLocalScale(engine::Vector3(1));
    item->Object().SetLocalPosition(tipsStartPos);
    item->Object().SetActive(true);
    item->SetText(tip);
    item->startMove();
}
