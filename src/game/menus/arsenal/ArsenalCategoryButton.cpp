/*
 * Passes a press on as Clicked with the button itself as argument, so one listener can serve many
 * categories, and shows the tutorial's tip when enabled.
 */
#include "game/menus/arsenal/ArsenalCategoryButton.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "game/app/App.h"
#include "game/hud/OptionalWidgets.h"

namespace Menu {

REGISTER_TYPE(ArsenalCategoryButton);

void ArsenalCategoryButton::Reflect(engine::Type<ArsenalCategoryButton>& type) {
    type.Field("_category", &ArsenalCategoryButton::_category).Field("_isSpecial", &ArsenalCategoryButton::_isSpecial);
    type.Field("_ordersReady", &ArsenalCategoryButton::_ordersReady)
        .Field("selectTip", &ArsenalCategoryButton::selectTip)
        .Field("_button", &ArsenalCategoryButton::_button);
}

void ArsenalCategoryButton::OnWake() {
    if (!_button) _button = GetComponent<engine::ButtonBase>();
    _button->Clicked.Add(this, [this] { Clicked(this); });
}

void ArsenalCategoryButton::OnEnable() {
    GameScreen::ShowIfSet(_ordersReady, false);
    // The hint is used up by the first button enabled with its category: the shared value goes
    // back to None, so the next enable hides the tip. A special button does not show it even when
    // the category matches.
    const bool hinted = _category == App::tutorialSelectWeaponDataCategory;
    GameScreen::ShowIfSet(selectTip, hinted && !_isSpecial);
    if (hinted) App::tutorialSelectWeaponDataCategory = ::WeaponCategory::None;
}

}  // namespace Menu
