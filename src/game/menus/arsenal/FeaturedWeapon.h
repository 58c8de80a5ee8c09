#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class TextFace;
}  // namespace engine

class RifleView;
class WeaponData;

namespace Menu {

class Arsenal;
class BuyPanel;
class Control;
class Screen;

/// Shows off the weapon of the best sale that is running.
class FeaturedWeapon : public engine::Component {
public:
    static void Reflect(engine::Type<FeaturedWeapon>& type);

    void UpdateUI();
    /// Opens the arsenal at it.
    void OnSelectWeapon();

protected:
    void OnEnable() override { UpdateUI(); }
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TextFace> _weaponTitle;
    engine::Ref<engine::SceneObject> _featuredGroup, _fade, _bg;
    /// The corners of the panel as laid out; nothing reads them.
    engine::Ref<engine::SceneObject> _topLeft, _bottonRight;
    engine::Ref<RifleView> _rifleView;
    float _weaponAngle = -130;
    float _weaponFromAngle = -50;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<engine::Camera> _featuredWeaponCamera;
    engine::Ref<Control> _control;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Screen> _arsenalScreen;

    engine::Ref<WeaponData> _featuredWeapon;
};

}  // namespace Menu
