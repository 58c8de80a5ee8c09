/*
 * Draws one weapon's cell and keeps its sale countdown running. SetData and SetValue both lead to
 * UpdateUI, which fills the selected and unselected texts alike, shows the set that fits the
 * toggle, and leaves the sale badges to ShowSale. The selection is recorded in the toggle alone.
 * OnFrame rewrites just the countdown's text; whether it is visible is decided in ShowSale.
 */
#include "game/menus/arsenal/ArsenalWeaponToggle.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ToggleBase.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/OptionalWidgets.h"

namespace Menu {

REGISTER_TYPE(ArsenalWeaponToggle);

namespace {

void ShowCellText(engine::Label* label, const std::string& text, bool shown) {
    if (!label) return;
    label->SetText(text);
    label->Object().SetActive(shown);
}

}  // namespace

void ArsenalWeaponToggle::Reflect(engine::Type<ArsenalWeaponToggle>& type) {
    using Self = ArsenalWeaponToggle;
    type.Field("_titleLabel", &Self::_titleLabel)
        .Field("_titleLabel_UnS", &Self::_titleLabel_UnS)
        .Field("_thumbnail", &Self::_thumbnail);
    type.Field("_tierLabel", &Self::_tierLabel)
        .Field("_tierLabel_UnS", &Self::_tierLabel_UnS)
        .Field("_tierText", &Self::_tierText);
    type.Field("_ownedObject", &Self::_ownedObject).Field("_ownedObject_Select", &Self::_ownedObject_Select);
    type.Field("_discountLabel", &Self::_discountLabel).Field("_discountTimeLabel", &Self::_discountTimeLabel);
    type.Field("_discountGroup", &Self::_discountGroup).Field("_discountText", &Self::_discountText);
    type.Field("_limitedAvailabilityGroup", &Self::_limitedAvailabilityGroup).Field("_discountBG", &Self::_discountBG);
    type.Field("_selectBG", &Self::_selectBG).Field("_vip", &Self::_vip);
}

void ArsenalWeaponToggle::OnWake() {
    _toggle = GetComponent<engine::ToggleBase>();
    // Listeners get the cell rather than the toggle, so they can ask it for its weapon.
    _toggle->Changed.Add(this, [this] { ToggleChanged(this); });
}

void ArsenalWeaponToggle::SetData(engine::Ref<WeaponData> weapon) {
    // The exchange hands back the previous weapon, so giving the same one again redraws nothing.
    // When that weapon itself changes, for instance by being bought, UpdateUI has to be called.
    if (std::exchange(_data, weapon) != weapon) UpdateUI();
}

engine::Ref<engine::ToggleBase> ArsenalWeaponToggle::Toggle() const {
    // A cell is asked before it wakes when its list is built while hidden.
    return _toggle ? _toggle : GetComponent<engine::ToggleBase>();
}

bool ArsenalWeaponToggle::Value() const {
    return Toggle()->Value();
}

void ArsenalWeaponToggle::SetValue(bool on) {
    Toggle()->SetValue(on);
    // The look is read back from the toggle, so the redraw has to follow the new value.
    UpdateUI();
}

void ArsenalWeaponToggle::UpdateUI() {
    if (!_data) return;
    const bool on = Value();
    const std::string tier = engine::Localization::Format(_tierText, _data->Tier());
    ShowCellText(_titleLabel, _data->Title(), on);
    ShowCellText(_titleLabel_UnS, _data->Title(), !on);
    ShowCellText(_tierLabel, tier, on);
    ShowCellText(_tierLabel_UnS, tier, !on);
    if (_thumbnail) _thumbnail->SetMainTexture(_data->WeaponBook());
    GameScreen::ShowIfSet(_ownedObject, _data->Owned() && !on);
    GameScreen::ShowIfSet(_ownedObject_Select, _data->Owned() && on);
    GameScreen::ShowIfSet(_selectBG, on);
    GameScreen::ShowIfSet(_vip, _data->IsWeaponVIP());
    ShowSale();
}

void ArsenalWeaponToggle::ShowSale() {
    // Owning the weapon ends both offers on the cell: a Discount() of 20 shows its badge only
    // until the purchase. The background serves both badges and shows if either does.
    const bool discounted = _data->Discount() > 0 && !_data->Owned();
    const bool limited = _data->ShowLimitedLabel() && !_data->Owned();
    if (_discountLabel) _discountLabel->SetText(engine::Localization::Format(_discountText, _data->Discount()));
    GameScreen::ShowIfSet(_discountGroup, discounted);
    GameScreen::ShowIfSet(_discountTimeLabel, HasCountdown());
    GameScreen::ShowIfSet(_limitedAvailabilityGroup, limited);
    GameScreen::ShowIfSet(_discountBG, discounted || limited);
}

bool ArsenalWeaponToggle::HasCountdown() const {
    // A default DateTime means that the discount has no end date. The weapon is checked because
    // frames can pass before SetData.
    return _data && _data->DiscountExpireDate() != engine::DateTime() && !_data->Owned();
}

void ArsenalWeaponToggle::OnFrame() {
    if (!_discountTimeLabel || !HasCountdown()) return;
    const engine::TimeSpan left = _data->DiscountExpireDate() - AppDateTime::UtcNow();
    // Past the end the cell shows LastChance instead of a negative time; exactly zero is still
    // formatted as a time.
    _discountTimeLabel->SetText(left < engine::TimeSpan::Zero() ? engine::Localization::Get("LastChance")
                                                                : Utils::FormatTimeSpan(left));
}

}  // namespace Menu
