#pragma once

#include "game/menus/arsenal/stats/WeaponInfoParamComparer.h"

namespace Menu {

/// The canvas row of one stat's target. It is cloned, and then told its stat.
class UWeaponInfoParamComparer : public WeaponInfoParamComparer {
public:
    static void Reflect(engine::Type<UWeaponInfoParamComparer>& type);

    WeaponParam ParamType() const { return _paramType; }
    void SetParamType(WeaponParam param);

private:
    engine::SceneObject& Content() const override { return *context; }

    engine::Ref<engine::SceneObject> context;
};

}  // namespace Menu
