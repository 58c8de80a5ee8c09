/*
 * Binds a tab's category and labels to the scene, and swaps the plain label for the selected one
 * so that the two are not shown together.
 */
#include "game/menus/arsenal/books/WeaponBookCategory.h"

#include "engine/scene/Reflect.h"
#include "game/hud/OptionalWidgets.h"

REGISTER_TYPE(WeaponBookCategory);

void WeaponBookCategory::Reflect(engine::Type<WeaponBookCategory>& type) {
    type.Field("_category", &WeaponBookCategory::_category).Field("_beSpecial", &WeaponBookCategory::_beSpecial);
    type.Field("_label", &WeaponBookCategory::_label).Field("_labelSelect", &WeaponBookCategory::_labelSelect);
}

void WeaponBookCategory::SetBeSelect(bool selected) {
    GameScreen::ShowIfSet(_label, !selected);
    GameScreen::ShowIfSet(_labelSelect, selected);
}
