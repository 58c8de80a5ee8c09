/*
 * Lets the player try out a country among the popup's items and stores it only on confirmation.
 * The pending choice lives in _selectCountry: it is read from PVPDataManager when the popup is
 * enabled, moved by toggle taps, and written back by OnClickToSelect. RefreshCountryFlag is the
 * one place that brings the frames and toggles into line with it.
 */
#include "game/arena/lobby/PVPCountryFlag.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"

REGISTER_TYPE(PVPCountryFlagItem);
REGISTER_TYPE(Menu::PVPCountryFlag);

void PVPCountryFlagItem::Reflect(engine::Type<PVPCountryFlagItem>& type) {
    type.Field("_country", &PVPCountryFlagItem::_country)
        .Field("_countryName", &PVPCountryFlagItem::_countryName)
        .Field("_countryFlag", &PVPCountryFlagItem::_countryFlag)
        .Field("_countryFlag1", &PVPCountryFlagItem::_countryFlag1)
        .Field("_select", &PVPCountryFlagItem::_select);
}

void PVPCountryFlagItem::OnWake() {
    const auto tables = CountryManager::Instance();
    if (_countryName) _countryName->SetText(tables->GetCountryName(_country));
    const auto flag = tables->GetCountryFlag(_country);
    if (_countryFlag) _countryFlag->SetMainTexture(flag);
    if (_countryFlag1) _countryFlag1->SetMainTexture(flag);
    _toggle = Object().GetComponent<engine::Toggle>();
}

void PVPCountryFlagItem::SetBeSelect(bool selected) {
    if (_select) _select->SetActive(selected);
    if (_countryFlag1) _countryFlag1->Object().SetActive(selected);
}

namespace Menu {

void PVPCountryFlag::Reflect(engine::Type<PVPCountryFlag>& type) {
    type.Base<PopupWindow>();
    type.Method("ToggleValueChanged", &PVPCountryFlag::ToggleValueChanged)
        .Method("OnClickToSelect", &PVPCountryFlag::OnClickToSelect);
}

void PVPCountryFlag::OnWake() {
    PopupWindow::OnWake();
    countryFlagItems.clear();
    Object().ForEachInTree([this](engine::SceneObject& object) {
        // The list is built once, on waking, so items added to the tree later are not picked up.
        if (const auto item = object.GetComponent<PVPCountryFlagItem>()) countryFlagItems.push_back(item);
    });
}

void PVPCountryFlag::OnEnable() {
    PopupWindow::OnEnable();
    _selectCountry = PVPDataManager::Instance()->GetPVPCountry();
    StartRoutine(RefreshNextFrame());
}

engine::Routine PVPCountryFlag::RefreshNextFrame() {
    // An item has no toggle until its own OnWake has run; a frame's delay leaves the items time to
    // wake before their toggles are set.
    AWAIT(engine::NextFrame());
    RefreshCountryFlag();
}

void PVPCountryFlag::ToggleValueChanged() {
    const auto toggle = engine::Toggle::Current();
    if (!toggle) return;
    PVPCountryFlagItem* item = nullptr;
    for (const auto& candidate : countryFlagItems) {
        if (candidate->GetToggle() == toggle) item = &*candidate;
    }
    if (!item) return;
    if (item->Country() == _selectCountry) {
        // The chosen country cannot be switched off by tapping it again.
        if (!toggle->Value()) toggle->SetValue(true);
        return;
    }
    // Setting toggles from code can call back in here. Going from A to B stores B, then the
    // refresh switches A off; A is no longer the choice and its value is false, so that call ends
    // here.
    if (!toggle->Value()) return;
    _selectCountry = item->Country();
    RefreshCountryFlag();
}

void PVPCountryFlag::RefreshCountryFlag() {
    for (const auto& item : countryFlagItems) {
        const bool selected = item->Country() == _selectCountry;
        item->SetBeSelect(selected);
        // Writing only values that differ keeps needless change callbacks down.
        if (const auto toggle = item->GetToggle(); toggle && toggle->Value() != selected) toggle->SetValue(selected);
    }
}

void PVPCountryFlag::OnClickToSelect() {
    PVPDataManager::Instance()->SetPVPCountry(_selectCountry);
    Dismiss();
}

}  // namespace Menu
