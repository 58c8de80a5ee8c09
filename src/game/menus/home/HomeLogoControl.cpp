/*
 * Hides the three fire effects whenever the logo is enabled and hands named states to its
 * animator; any of these references may be unset, and an unset one is skipped.
 */
#include "game/menus/home/HomeLogoControl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(HomeLogoControl);

void HomeLogoControl::Reflect(engine::Type<HomeLogoControl>& type) {
    type.Field("_logoAni", &HomeLogoControl::_logoAni).Field("_fireEffect1", &HomeLogoControl::_fireEffect1);
    type.Field("_fireEffect2", &HomeLogoControl::_fireEffect2).Field("_fireEffect3", &HomeLogoControl::_fireEffect3);
}

void HomeLogoControl::OnEnable() {
    for (engine::SceneObject* effect : {_fireEffect1, _fireEffect2, _fireEffect3}) {
        if (effect) effect->SetActive(false);
    }
}

// Without an animator the request is dropped.
void HomeLogoControl::Play(std::string_view state) {
    if (_logoAni) _logoAni->Play(state, 0);
}
