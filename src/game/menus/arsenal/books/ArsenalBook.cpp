/*
 * Fills one cell of the weapon books with a weapon's picture, title, tier and owned mark, and on a
 * click opens the arsenal at that weapon. SetData redraws the cell; SetMenuControl only stores the
 * two targets that OnClickToGet uses, and until it has been called a click does nothing.
 */
#include "game/menus/arsenal/books/ArsenalBook.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/ui/windows/Control.h"

REGISTER_TYPE(ArsenalBook);

void ArsenalBook::Reflect(engine::Type<ArsenalBook>& type) {
    type.Field("_weaponBook", &ArsenalBook::_weaponBook)
        .Field("_titleLabel", &ArsenalBook::_titleLabel)
        .Field("_tierLabel", &ArsenalBook::_tierLabel);
    type.Field("_ownedObject", &ArsenalBook::_ownedObject)
        .Field("_ownedObject_Select", &ArsenalBook::_ownedObject_Select);
    type.Field("_tierText", &ArsenalBook::_tierText).Field("_toGetBtn", &ArsenalBook::_toGetBtn);
    type.Method("OnClickToGet", &ArsenalBook::OnClickToGet);
}

void ArsenalBook::SetData(engine::Ref<WeaponData> weapon) {
    // Stores the weapon and compares it with the old one in one step. Setting the same weapon
    // again redraws nothing, so a change within the weapon needs UpdateUI.
    if (std::exchange(_data, weapon) == weapon) return;
    if (weapon && weapon->WeaponBook()) _weaponBook->SetMainTexture(weapon->WeaponBook());
    UpdateUI();
}

void ArsenalBook::SetMenuControl(engine::Ref<Menu::Control> control, engine::Ref<Menu::Arsenal> arsenal) {
    _controls = control;
    _arsenal = arsenal;
}

void ArsenalBook::UpdateUI() {
    if (!_data) return;
    _titleLabel->SetText(_data->Title());
    _tierLabel->SetText(_data->Tier());
    GameScreen::ShowIfSet(_ownedObject, !_data->Owned());
    GameScreen::ShowIfSet(_ownedObject_Select, _data->Owned());
}

void ArsenalBook::OnClickToGet() {
    if (!_controls) return;
    _controls->ShowScreen(_controls->ArsenalScreen());
    _arsenal->TurnTo(*_data);
}
