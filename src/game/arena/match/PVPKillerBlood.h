#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class PVPKiller;

namespace PVPMarkers {

/// Puts a HUD widget over the opponent's head, as the main camera sees it.
void PlaceOverHead(engine::SceneObject& widget, const PVPKiller& killer);

}  // namespace PVPMarkers

/// Marks the bar of an opponent's health mark; it does nothing of its own.
class PVPKillerHP : public engine::Component {
public:
    static void Reflect(engine::Type<PVPKillerHP>& /*type*/) {}
};

/// The health bar that floats over an opponent that the player hits, with the damage of the last hit.
class PVPKillerBlood : public engine::Component {
public:
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kDamageSeconds = 1.0f;

    static void Reflect(engine::Type<PVPKillerBlood>& type);

    void Show(PVPKiller* pk, int damage, bool head);
    void HideChild();
    void Hide();
    /// Full again and hidden, for an opponent that disappears.
    void Reset();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Sprite> _blood;
    engine::Ref<engine::Label> _damage;
    engine::Ref<engine::SceneObject> _headShot;
    engine::Ref<engine::SceneObject> _damageNumAni;
    engine::Ref<engine::SceneObject> _headNumAni;
    engine::Ref<PVPKiller> _pvpKiller;
    float hpPercent = 1;
    float dt = 0;
};
