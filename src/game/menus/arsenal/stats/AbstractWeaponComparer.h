#pragma once

#include "engine/scene/Component.h"

namespace Menu {

enum class WeaponParamStatus { Ok = -1, Recommended = 0, Required = 1 };

/// A row that says how the equipped weapon measures up to one demand of a mission.
class AbstractWeaponComparer : public engine::Component {
public:
    virtual WeaponParamStatus Status() const = 0;

protected:
    static WeaponParamStatus StatusOf(bool met, bool required) {
        return met ? WeaponParamStatus::Ok : required ? WeaponParamStatus::Required : WeaponParamStatus::Recommended;
    }
};

/// A row with one icon for each status.
class IconWeaponComparer : public AbstractWeaponComparer {
public:
    static void Reflect(engine::Type<IconWeaponComparer>& type);

protected:
    void ShowStatusIcon();

private:
    engine::Ref<engine::SceneObject> _okIcon, _recommendedIcon, _requiredIcon;
};

}  // namespace Menu
