#pragma once

#include "engine/widgets/canvas/Canvas.h"
#include "game/tools/panels/UVisualPanel.h"

namespace engine {
class Renderer;
}

/// What a `UPanelBase` does whatever its class: it catches up with the language when it is shown, and lifts its
/// canvases and renderers above all that its root already shows.
class LayeredPanel : public UVisualPanel {
public:
    static void Reflect(engine::Type<LayeredPanel>& type);

    void ShowPanel(const std::string& targetName);
    void HidePanelSelf(bool destroyOnHide);

    void UpdateLanguage() { CheckLanguage(); }
    void CheckLanguage();
    void ChangeLanguage();
    void SetParticleIgnoreTimeScale();
    /// Each run lifts anew from the orders it finds.
    void UpdateLayerOnEnable();
    void UpdateLayerOnDisable();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Derived panels override these instead of the steps.
    virtual void OnPanelWake() {}
    virtual void OnPanelEnable() {}
    virtual void OnPanelDisable() {}

private:
    void ApplyLayerMarkers();
    /// Also has every canvas override its sorting.
    int CollectLowestOrder();
    /// Answers the highest order afterwards.
    int ShiftOrders(int by);

    std::string curLanguageCode;
    std::vector<engine::Ref<engine::Canvas>> canvases;
    std::vector<engine::Ref<engine::Renderer>> rendereres;
    int maxLayer = 0;
    int deltaLayer = 0;
    int lastPanelLayer = 0;
};
