/*
 * Lifts a panel's canvases and renderers above its root's layer on enabling and lowers them again
 * on disabling. Enabling applies the layer markers, collects everything that sorts, shifts it by
 * one common amount and reports the new top to `UPanelManager`. Disabling relies on the lists and
 * the shift that enabling left behind. The same two events run the derived panel's hooks, and
 * enabling also refreshes the texts after a change of language.
 */
#include "game/ui/canvas/LayeredPanel.h"

#include <climits>

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/tools/UPanelManager.h"
#include "game/tools/display/USetParticleSysIgnoreTimeScale.h"
#include "game/tools/language/ULanguageItem.h"
#include "game/tools/language/ULanguageManager.h"

void LayeredPanel::Reflect(engine::Type<LayeredPanel>& type) {
    type.Base<UVisualPanel>();
    type.Method("UpdateLayerOnEnable", &LayeredPanel::UpdateLayerOnEnable);
    type.Method("HidePanelSelf", &LayeredPanel::HidePanelSelf);
    type.Method("ShowPanel", &LayeredPanel::ShowPanel);
}

void LayeredPanel::ShowPanel(const std::string& targetName) {
    UPanelManager::Instance()->OpenPanel(targetName, panelName, true);
}

void LayeredPanel::HidePanelSelf(bool destroyOnHide) {
    UPanelManager::Instance()->HidePanel(panelName, destroyOnHide);
}

void LayeredPanel::CheckLanguage() {
    const std::string before = std::exchange(curLanguageCode, ULanguageManager::GetLang());
    // The first run only records the language, as there is no earlier one to differ from.
    if (!before.empty() && before != curLanguageCode) ChangeLanguage();
}

void LayeredPanel::ChangeLanguage() {
    for (const auto& item : Object().GetComponentsInChildren<ULanguageItem>(engine::Inactive::Include))
        item->UpdateText();
}

void LayeredPanel::SetParticleIgnoreTimeScale() {
    if (needPraticleIgnoreTimeScale) Object().AddComponent<USetParticleSysIgnoreTimeScale>();
}

void LayeredPanel::UpdateLayerOnEnable() {
    if (!UPanelManager::Instance()->AutoCanvasOrder) return;
    // The first free order above the root. With the root at 10 this is 11.
    lastPanelLayer = Object().Parent()->GetComponent<URootsLayer>()->rootsLayer + 1;
    // Has to precede the collecting, because markers set orders and may add canvases.
    ApplyLayerMarkers();
    if (!GetComponent<engine::Canvas>()) {
        Object().AddComponent<engine::Canvas>();
        Object().AddComponent<engine::CanvasRaycaster>();
    }
    // One shift for all keeps their order among themselves. With a lowest order of 0 and a first
    // free one of 11, orders 0 to 3 become 11 to 14 and `maxLayer` is 14. A panel that is high
    // enough already gets a shift of 0 and is never lowered.
    deltaLayer = std::max(0, lastPanelLayer - CollectLowestOrder());
    maxLayer = ShiftOrders(deltaLayer);
    UPanelManager::Instance()->SetPanelRootsLayer(panelType, maxLayer);
}

void LayeredPanel::UpdateLayerOnDisable() {
    const auto panels = UPanelManager::Instance();
    // The manager may be gone by the time a panel is disabled.
    if (!panels || !panels->AutoCanvasOrder) return;
    ShiftOrders(-deltaLayer);
    // The recorded top goes back only if it is still this panel's. In the example 14 returns to
    // 10, but if another panel has since raised it to 20, it stays.
    if (maxLayer == panels->GetPanelRootsLayer(panelType)) panels->SetPanelRootsLayer(panelType, lastPanelLayer - 1);
}

void LayeredPanel::OnEnable() {
    // The derived hook runs first, so canvases it adds are lifted with the rest.
    OnPanelEnable();
    UpdateLanguage();
    UpdateLayerOnEnable();
}

void LayeredPanel::OnDisable() {
    OnPanelDisable();
    UpdateLayerOnDisable();
}

void LayeredPanel::ApplyLayerMarkers() {
    for (const auto& marker : Object().GetComponentsInChildren<UResetPanelChilrenLayer>(engine::Inactive::Include)) {
        auto canvas = marker->GetComponent<engine::Canvas>();
        // A renderer takes the order itself only where there is no canvas; otherwise the canvas
        // takes it, and is added if need be.
        if (const auto renderer = marker->GetComponent<engine::Renderer>(); renderer && !canvas) {
            renderer->SetSortingOrder(marker->thisLayer);
        } else {
            if (!canvas) canvas = marker->Object().AddComponent<engine::Canvas>();
            canvas->SetSortingOrder(marker->thisLayer);
        }
        // Each marker works once, so later enablings start from the orders found then.
        engine::DestroyNow(marker);
    }
}

int LayeredPanel::CollectLowestOrder() {
    canvases = Object().GetComponentsInChildren<engine::Canvas>(engine::Inactive::Include);
    rendereres = Object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include);
    int lowest = INT_MAX;
    for (const auto& canvas : canvases) {
        canvas->SetOverrideSorting(true);
        lowest = std::min(lowest, canvas->SortingOrder());
    }
    for (const auto& renderer : rendereres) lowest = std::min(lowest, renderer->SortingOrder());
    return lowest;
}

int LayeredPanel::ShiftOrders(int by) {
    int highest = INT_MIN;
    const auto shift = [&](const auto& sorted) {
        // Entries may have been destroyed since they were collected.
        if (!sorted) return;
        sorted->SetSortingOrder(sorted->SortingOrder() + by);
        highest = std::max(highest, sorted->SortingOrder());
    };
    for (const auto& canvas : canvases) shift(canvas);
    for (const auto& renderer : rendereres) shift(renderer);
    return highest;
}
