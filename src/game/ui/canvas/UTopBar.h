#pragma once

#include "engine/widgets/canvas/CanvasImage.h"
#include "game/ui/bars/ProfileBar.h"

/// The top bar of the canvas menus. It has a back button, and its row of energy slots grows as needed; each slot's
/// first child is its pip.
class UTopBar : public ProfileBar {
public:
    static void Reflect(engine::Type<UTopBar>& type);

    void OnClickToBack();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { _current.reset(); }
    void OnFrame() override;

    Objects EnergyIcons() const override;
    void UpdateEnergyMax() override;
    void TintIcon(const engine::SceneObject& icon, engine::Color color) const override;
    bool VanishEndsAFrameLater() const override { return true; }
    void ShowXPProgress(float share) override;

private:
    engine::Ref<engine::CanvasImage> _xpLevelProgress;
};
