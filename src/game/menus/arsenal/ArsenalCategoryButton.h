#pragma once

#include "engine/scene/Component.h"
#include "game/content/weapons/WeaponParams.h"

namespace engine {
class ButtonBase;
}  // namespace engine

namespace Menu {

/// The button of one category of weapons, or of the special ones.
class ArsenalCategoryButton : public engine::Component {
public:
    static void Reflect(engine::Type<ArsenalCategoryButton>& type);

    engine::Event<engine::Ref<ArsenalCategoryButton>> Clicked;

    ::WeaponCategory WeaponCategory() const { return _category; }
    bool IsSpecial() const { return _isSpecial; }
    /// Shown once, on the category that a mission has just sent the player to look for.
    engine::Ref<engine::SceneObject> SelectTip() const { return selectTip; }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    ::WeaponCategory _category{};
    bool _isSpecial = false;
    engine::Ref<engine::SceneObject> _ordersReady, selectTip;
    /// The button on this object when none is given.
    engine::Ref<engine::ButtonBase> _button;
};

}  // namespace Menu
