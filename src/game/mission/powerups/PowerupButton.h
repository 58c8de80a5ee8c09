#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasText;
class Label;
}  // namespace engine

class PowerupFeedback;

namespace Player::Powerup {
class PowerupData;
}

/// The HUD's button for one powerup: its name, how many are left, and whether it is active.
class PowerupButton : public engine::Component {
public:
    static void Reflect(engine::Type<PowerupButton>& type);

    engine::Ref<Player::Powerup::PowerupData> Data() const { return _powerupData; }
    /// Added to the count that is shown, for the free use in a tutorial.
    int ExtraCount() const { return _extraAmount; }
    void SetExtraCount(int extra);
    bool ShowTip() const { return _tutorialTip->IsActiveSelf(); }
    void SetShowTip(bool shown) { _tutorialTip->SetActive(shown); }
    /// A disabled button takes no presses, so that a tutorial's free use cannot go to another powerup.
    bool Disable() const { return _disable; }
    void SetDisable(bool disable);

    void UpdateUI();
    void OnActivated();
    void OnDeactivated() { ShowActive(false); }
    void OnPressed() {}

protected:
    void OnFirstFrame() override;

private:
    void HandleAmountChanged(int, int) { UpdateUI(); }
    void ShowActive(bool active);

    engine::Ref<engine::Label> _powerupName;
    engine::Ref<engine::CanvasText> _powerupNameText;
    engine::Ref<engine::Label> _powerupCount;
    engine::Ref<engine::CanvasText> _powerupCountText;
    engine::Ref<Player::Powerup::PowerupData> _powerupData;
    engine::Ref<engine::SceneObject> _plusIcon;
    engine::Ref<engine::SceneObject> _idleSprite;
    engine::Ref<engine::SceneObject> _activatedSprite;
    engine::Ref<PowerupFeedback> _feedback;
    engine::Ref<engine::SceneObject> _tutorialTip;

    int _extraAmount = 0;
    bool _disable = false;
};
