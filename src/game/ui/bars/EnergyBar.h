#pragma once

#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"

namespace engine {
class Element;
}  // namespace engine

/// The energy part of all three top bars: a row of icons that vanish as they are spent, the signed change, the
/// countdown to the next unit and the buy button. Any single widget may be missing.
class EnergyBar : public engine::Component {
public:
    static void Reflect(engine::Type<EnergyBar>& type);

    virtual void UpdateUI() = 0;
    /// Opens the refill popup, or the VIP offer when the energy is full.
    virtual void OnClickToBuyEnergy();

protected:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    /// Units, levels and experience points a second.
    static constexpr float CountingSpeed = 5;

    static void ShowVipOffer();
    /// Takes the colour, and its alpha unless the picture's own tweens are fading it.
    static void TintPicture(engine::Element* picture, engine::Color color);

    virtual bool ShowsArenaEnergy() const { return false; }
    /// One for each unit, first unit first.
    virtual Objects EnergyIcons() const { return _energySprites; }
    /// Shows a slot for each unit of the maximum.
    virtual void UpdateEnergyMax();
    /// Gives the icon the colour of the energy left: both its canvas image and its toolkit sprite, by default.
    virtual void TintIcon(const engine::SceneObject& icon, engine::Color color) const;
    /// Whether the vanish routine of an icon without tweens still takes a frame.
    virtual bool VanishTakesAFrame() const { return false; }
    /// Whether the vanish routine waits one more frame before it ends, with or without tweens.
    virtual bool VanishEndsAFrameLater() const { return false; }

    int ProfileEnergy() const;
    int ProfileMaxEnergy() const;
    void ListenToEnergy();
    void HideEnergyDelta();
    void UpdateEnergyArea(float shownEnergy);

    Objects _energyList;
    /// While set, a change shows no delta and spent icons go at once.
    bool _firstUpdate = true;

private:
    void OnEnergyChanged(int oldValue, int newValue);
    void OnEnergyRechargeTimeChanged();
    void UpdateEnergy(const Objects& icons, int energy);
    void UpdateCountdown(int energy);
    void UpdateUnlimitedTime();
    engine::Routine EnergySpriteFeedback(engine::Ref<engine::SceneObject> icon);

    Objects _energySprites;
    engine::Ref<engine::TextFace> _energyRechargeTimeLabel;
    engine::Ref<engine::TextFace> _unlimitedEnergyTimeLabel;
    engine::Ref<engine::TextFace> _energyDeltaLabel;
    int _lowEnergyThreshold = 0;
    /// The units that the icons showed at the last refresh.
    int _shownEnergy = 0;
    engine::Color _lowEnergyColor = engine::Color::White();
    engine::Ref<engine::ButtonBase> _energyRechargeButton;
};
