#pragma once

#include <optional>

#include "game/ui/bars/EnergyBar.h"

/// A bar of arena or mission energy alone. It knows no lock, and goes on from what it showed when it was hidden.
class TopEnergyUI : public EnergyBar {
public:
    static void Reflect(engine::Type<TopEnergyUI>& type);

    void UpdateUI() override;
    /// For arena energy the VIP offer opens in any case, over the refill popup.
    void OnClickToBuyEnergy() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override { UpdateUI(); }
    void OnFrame() override;

    bool ShowsArenaEnergy() const override { return bePVPEnergy; }
    void TintIcon(const engine::SceneObject& icon, engine::Color color) const override;
    bool VanishTakesAFrame() const override { return true; }

private:
    bool bePVPEnergy = false;
    std::optional<float> _current;
};
