/*
 * Shows the player's weapons as a grid of picture cells under category tabs. A tab that is turned
 * on writes _listing, and UpdateUI then rebuilds the cells if needed and brings the tabs in line
 * with it. The cells are made from a template and are replaced only when _listing differs from
 * _built, the listing they were made for.
 */
#include "game/menus/arsenal/books/WeaponBooks.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/ArsenalRoutines.h"
#include "game/menus/arsenal/books/ArsenalBook.h"
#include "game/menus/arsenal/books/WeaponBookCategory.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

REGISTER_TYPE(WeaponBooks);

void WeaponBooks::Reflect(engine::Type<WeaponBooks>& type) {
    type.Base<Window>()
        .Field("_weaponBookCategorys", &WeaponBooks::_weaponBookCategorys)
        .Field("_weaponsScroll", &WeaponBooks::_weaponsScroll);
    type.Field("_weaponsParent", &WeaponBooks::_weaponsParent)
        .Field("_weaponArsenalBook", &WeaponBooks::_weaponArsenalBook);
    type.Field("_menuControl", &WeaponBooks::_menuControl)
        .Field("_arsenal", &WeaponBooks::_arsenal)
        .Field("_dialogPopup", &WeaponBooks::_dialogPopup)
        .Field("_weaponsCenterChild", &WeaponBooks::_weaponsCenterChild);
    type.Method("ToggleValueChanged", &WeaponBooks::ToggleValueChanged)
        .Method("ShowSilencerTutorial", &WeaponBooks::ShowSilencerTutorial);
}

void WeaponBooks::OnWake() {
    Window::OnWake();
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&...) { OnWeaponChanged(); });
}

void WeaponBooks::OnEnable() {
    StopAllRoutines();
    _listing = {WeaponCategory::SniperRifle};
    // Weapons may have been bought since the cells were made.
    _built.reset();
    UpdateUI();
    StartRoutine(ResetScroll(_weaponsScroll, false));
}

void WeaponBooks::OnWillDismiss() {
    UpdateUI();
    Window::OnWillDismiss();
}

void WeaponBooks::SetSelectedCategory(WeaponCategory category) {
    if (std::exchange(_listing.category, category) != category) UpdateUI();
}

void WeaponBooks::UpdateUI() {
    UpdateWeaponList();
    // The cells are brought up to date even while the window is hidden, the tabs only while it is
    // shown.
    if (!Object().IsActiveInHierarchy()) return;
    for (WeaponBookCategory* tab : _weaponBookCategorys) {
        const auto toggle = tab->GetComponent<engine::Toggle>();
        if (!toggle) continue;
        toggle->SetValue(tab->WeaponCategory() == _listing.category);
        tab->SetBeSelect(toggle->Value());
    }
}

void WeaponBooks::ToggleValueChanged() {
    const auto toggle = engine::Toggle::Current();
    const auto tab = toggle->GetComponent<WeaponBookCategory>();
    // A tab that was turned off leaves the listing alone; only the one turned on may set it.
    if (toggle->Value()) _listing = {tab->WeaponCategory(), tab->BeSpecial()};
    UpdateUI();
    StartRoutine(ResetScroll(_weaponsScroll, true));
}

void WeaponBooks::UpdateWeaponList() {
    // Done before the comparison below, so that no choice at all and the sniper rifles count as
    // the same listing.
    if (_listing.category == WeaponCategory::None && !_listing.special) _listing.category = WeaponCategory::SniperRifle;
    // An empty _built equals no listing, which is how OnEnable forces a rebuild. Otherwise an
    // unchanged listing keeps its cells and the scroll position.
    if (std::exchange(_built, _listing) == _listing) return;

    // The template must not be a child of this parent, or the first rebuild would destroy it. The
    // old cells have to be gone before the grid is laid out below.
    for (engine::SceneObject* cell : _weaponsParent->Children()) engine::DestroyNow(cell);
    for (WeaponData* weapon : _listing.Contents()) {
        const auto cell = engine::Instantiate(_weaponArsenalBook, _weaponsParent);
        cell->Object().SetActive(true);
        cell->SetData(weapon);
        cell->SetMenuControl(_menuControl, _arsenal);
    }
    // The grid places the new cells first, so that the scroll view is reset and held to the bounds
    // of the new layout.
    _weaponsParent->GetComponent<engine::Grid>()->Reposition();
    _weaponsScroll->ResetPosition();
    _weaponsScroll->RestrictToBounds(true);
}

engine::Routine WeaponBooks::ShowSilencerTutorial() {
    return ExplainSilencer(_dialogPopup);
}

}  // namespace Menu
