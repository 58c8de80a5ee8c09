/*
 * Turns a part's name into one of seven camera poses and switches the scene so that at most one
 * pose object is active. WeaponStore uses the same name lookup to choose the slots of a part.
 */
#include "game/menus/arsenal/stand/RifleViewPreset.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(RifleViewPreset);

void RifleViewPreset::Reflect(engine::Type<RifleViewPreset>& type) {
    type.Field("_baseView", &RifleViewPreset::_baseView).Field("_scopeView", &RifleViewPreset::_scopeView);
    type.Field("_bodyView", &RifleViewPreset::_bodyView).Field("_muzzleView", &RifleViewPreset::_muzzleView);
    type.Field("_clipView", &RifleViewPreset::_clipView).Field("_gripView", &RifleViewPreset::_gripView);
    type.Field("_ammoView", &RifleViewPreset::_ammoView);
}

RifleViewPreset::RifleViewEnum RifleViewPreset::ViewOfPart(std::string_view partName) {
    using enum RifleViewEnum;
    // Names match exactly, case included. "Silencer" and "Muzzle" share a view, so both lead to
    // the muzzle slot as well.
    constexpr std::pair<std::string_view, RifleViewEnum> PartViews[] = {
        {"Body", Body}, {"Scope", Scope}, {"Muzzle", Muzzle}, {"Silencer", Muzzle},
        {"Clip", Clip}, {"Ammo", Ammo},   {"Grip", Grip}};
    for (const auto& [name, view] : PartViews) {
        if (name == partName) return view;
    }
    return Base;
}

void RifleViewPreset::Activate(RifleViewEnum view) {
    for (engine::SceneObject* pose : Views()) {
        // If the requested pose is empty, no object equals it and all the others go inactive.
        if (pose) pose->SetActive(pose == View(view));
    }
}
