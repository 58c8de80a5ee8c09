/*
 * Runs the popup that offers upgrades, the arsenal, a better weapon or a start anyway when the
 * selected weapon falls short of the selected level. Profile events and the opening of the popup
 * lead to UpdateUI, which first looks for a suggested weapon and then lets ChooseButtons turn that
 * and the weapon's state into a set of buttons. OnEquipWeapon equips the suggestion and may go on
 * to the mission, while OnPressedStartAnyway first asks the registered callbacks. SendArsenalEvent
 * also writes a category hint to a static of App.
 */
#include "game/menus/arsenal/stats/WeaponInfoRecommendedPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/missions/Missions.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/canvas/UIDistribute.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoRecommendedPopup);

namespace {

// The stats that CheckAllParamIsEnough compares; targets on other stats are not looked at there.
constexpr WeaponParam RequireParams[] = {WeaponParam::Damage,  WeaponParam::ClipSize,
                                         WeaponParam::MaxZoom, WeaponParam::NormalizedStability,
                                         WeaponParam::Range,   WeaponParam::ReloadTime};

engine::Ref<LevelData> LevelToStart() {
    return App::User()->Regions().SelectedLevel();
}

/// Of the owned weapons whose category the level names. Among equals, the last in the inventory.
engine::Ref<WeaponData> StrongestAllowed(LevelData& level, const std::function<bool(WeaponData&)>& qualifies) {
    const std::vector<WeaponCategory> allowed = level.AllowedWeaponCategories();
    engine::Ref<WeaponData> strongest;
    for (WeaponData* weapon : App::User()->AllWeapons()) {
        // An empty list of allowed categories rules out every weapon, so the result is then null.
        if (!weapon->Owned() || std::ranges::count(allowed, weapon->WeaponCategory()) == 0 || !qualifies(*weapon))
            continue;
        // Ranks by damage with the present upgrades, even when qualifies judged the maxed stats:
        // WeaponDataHightHasWeapon prefers a weapon with 60 now over one with 50 now, whatever
        // either could reach.
        if (!strongest || weapon->UpgradedParams().Damage() >= strongest->UpgradedParams().Damage()) strongest = weapon;
    }
    return strongest;
}

}  // namespace

void WeaponInfoRecommendedPopup::Reflect(engine::Type<WeaponInfoRecommendedPopup>& type) {
    using Self = WeaponInfoRecommendedPopup;
    type.Base<PopupWindow>()
        .Field("_upgradesButton", &Self::_upgradesButton)
        .Field("_arsenalButton", &Self::_arsenalButton);
    type.Field("_arsenalButtonLeft", &Self::_arsenalButtonLeft).Field("_equipButton", &Self::_equipButton);
    type.Field("_startMissionButton", &Self::_startMissionButton).Field("_equipButtonLabel", &Self::_equipButtonLabel);
    type.Field("_dialogPopup", &Self::_dialogPopup).Field("_dialogPopupText", &Self::_dialogPopupText);
    type.Field("_popupRoot", &Self::_popupRoot)
        .Field("_required", &Self::_required)
        .Field("_buttonsRoot", &Self::_buttonsRoot);
    type.Field("_missions", &Self::_missions)
        .Field("_isOneLine", &Self::_isOneLine)
        .Field("_labelDescription", &Self::_labelDescription);
    type.Field("_spriteWarning", &Self::_spriteWarning)
        .Field("_spriteError", &Self::_spriteError)
        .Field("_updateBoxCol", &Self::_updateBoxCol);
    type.Method("OnEquipWeapon", &Self::OnEquipWeapon).Method("OnPressedStartAnyway", &Self::OnPressedStartAnyway);
    type.Method("SendUpgradeEvent", &Self::SendUpgradeEvent).Method("SendArsenalEvent", &Self::SendArsenalEvent);
}

void WeaponInfoRecommendedPopup::OnWake() {
    PopupWindow::OnWake();
    AddOnPressedStartAnywayCallback(this, [] { return true; });
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&...) { UpdateUI(); });
    App::User()->Regions().RegionSelectedLevelChanged.Add(
        this, [this](const auto&, RegionData::OptionalType type, const auto&...) {
            if (type) UpdateUI();
        });
}

void WeaponInfoRecommendedPopup::OnEnable() {
    // ExplainFirst hides the root and shows it again only when it runs to its end, so each opening
    // starts from a visible root.
    _popupRoot->SetActive(true);
    UpdateUI();
    if (_dialogPopup && !App::User()->BetterWeaponNeededNotify() && WeaponNotEnough()) StartRoutine(ExplainFirst());
}

engine::Routine WeaponInfoRecommendedPopup::ExplainFirst() {
    _popupRoot->SetActive(false);
    _dialogPopup->SetInfo(_dialogPopupText, true);
    _dialogPopup->Show();
    // Gives Show until the end of the frame to make the dialog active; if the loop below found it
    // inactive, it would end at once.
    AWAIT(engine::EndOfFrame());
    while (_dialogPopup->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
    _popupRoot->SetActive(true);
    // Set only after the dialog has closed, so an explanation cut short is given again next time.
    App::User()->SetBetterWeaponNeededNotify(true);
}

bool WeaponInfoRecommendedPopup::WeaponNotEnough() {
    const Weapon weapon = App::User()->SelectedWeapon();
    // A true answer from HasRecommendedWeaponParams means that the stats still fall short. Here
    // they are the maxed ones, so upgrades cannot help. With no level or no weapon the result is
    // false.
    return LevelToStart() && weapon && LevelToStart()->HasRecommendedWeaponParams(weapon->MaxedParams());
}

bool WeaponInfoRecommendedPopup::WeaponCategoryRequired() {
    const Weapon weapon = App::User()->SelectedWeapon();
    return LevelToStart() &&
           LevelToStart()->HasRecommendedWeaponCategory(weapon ? weapon->WeaponCategory() : WeaponCategory::None);
}

WeaponInfoRecommendedPopup::Weapon WeaponInfoRecommendedPopup::WeaponCategoryRequiredHasWeapon() {
    if (!WeaponCategoryRequired()) return nullptr;
    return StrongestAllowed(*LevelToStart(), [](WeaponData& weapon) {
        return weapon.IsTierUsable() &&
               CheckAllParamIsEnough(weapon.UpgradedParams(), LevelToStart()->WeaponRequirements());
    });
}

WeaponInfoRecommendedPopup::Weapon WeaponInfoRecommendedPopup::WeaponDataHightHasWeapon() {
    if (!LevelToStart()) return nullptr;
    return StrongestAllowed(*LevelToStart(), [](WeaponData& weapon) {
        return !weapon.BlockedUseByTier() && LevelToStart()->IsWeaponEnough(weapon.MaxedParams());
    });
}

bool WeaponInfoRecommendedPopup::CheckAllParamIsEnough(const WeaponParams& stats, const WeaponParams& targets) {
    return std::ranges::all_of(RequireParams, [&](WeaponParam param) {
        const WeaponParams::Value target = targets.GetParamValue(param);
        // A target at its default demands nothing, so a level with only default targets accepts
        // any stats.
        return WeaponData::ParamIsDefault(param, target) ||
               WeaponData::ParamIsEnough(param, stats.GetParamValue(param), target);
    });
}

void WeaponInfoRecommendedPopup::UpdateUI() {
    const bool required = _isOneLine ? App::User()->IsUpgradeRequired() : _required;
    _suggestedWeapon = WeaponCategoryRequiredHasWeapon();
    if (_isOneLine) ShowOneLine(required);

    const Buttons buttons = ChooseButtons(required);
    _upgradesButton->SetActive(buttons.upgrades);
    _arsenalButton->SetActive(buttons.arsenal);
    _arsenalButtonLeft->SetActive(buttons.arsenalLeft);
    _equipButton->SetActive(buttons.equip);
    if (_suggestedWeapon) {
        _equipButtonLabel->SetText(engine::Localization::Format("RequiredEquipButton", _suggestedWeapon->Title(),
                                                                _suggestedWeapon->WeaponCategoryText()));
    }
    if (_updateBoxCol) _updateBoxCol->SetEnabled(buttons.upgrades);
    if (!_buttonsRoot) return;
    for (UIDistribute* layout : _buttonsRoot->GetComponentsInChildren<UIDistribute>()) layout->Reposition();
}

WeaponInfoRecommendedPopup::Buttons WeaponInfoRecommendedPopup::ChooseButtons(bool required) const {
    // The first case that fits wins, and no case turns on both arsenal and arsenalLeft. A
    // suggested weapon has to come first: it is only looked for while the category is wrong, so
    // the next case would otherwise hide it.
    if (_suggestedWeapon) return {.arsenalLeft = required, .equip = true};
    if (WeaponCategoryRequired()) return {.arsenal = true};
    if (required && !_isOneLine) {
        const Weapon weapon = App::User()->SelectedWeapon();
        // Upgrades are offered only if they can reach the targets; a weapon that falls short even
        // when maxed leaves just arsenalLeft.
        return {.upgrades = weapon && !weapon->BlockedUseByTier() && !WeaponNotEnough(), .arsenalLeft = true};
    }
    if (WeaponNotEnough()) return {.arsenal = true};
    // Here required can be true only in the one-line layout, as the case above takes the others.
    return {.upgrades = true, .arsenalLeft = required};
}

void WeaponInfoRecommendedPopup::ShowOneLine(bool required) {
    _labelDescription->SetText(engine::Localization::Get(required ? "RequiredContent" : "RecomendedContent"));
    _spriteError->SetActive(required);
    _spriteWarning->SetActive(!required);
    GameScreen::ShowIfSet(_startMissionButton, !required);
}

void WeaponInfoRecommendedPopup::OnEquipWeapon() {
    // Kept in a local because SetSelectedWeapon can raise SelectedWeaponChanged, and the UpdateUI
    // bound to it sets _suggestedWeapon anew.
    const Weapon weapon = _suggestedWeapon;
    if (!weapon) return;
    App::User()->SetSelectedWeapon(weapon);
    // If the new weapon still falls short with its present upgrades, the popup stays open with
    // refreshed buttons; otherwise the mission is tried and the popup closes.
    if (LevelToStart()->HasRecommendedWeaponParams(weapon->UpgradedParams())) return UpdateUI();
    _missions->TryStartMission();
    Dismiss();
}

void WeaponInfoRecommendedPopup::AddOnPressedStartAnywayCallback(const engine::Entity* owner,
                                                                 std::function<bool()> allows) {
    _startVetoes.push_back({owner, std::move(allows)});
}

void WeaponInfoRecommendedPopup::RemoveOnPressedStartAnywayCallback(const engine::Entity* owner) {
    std::erase_if(_startVetoes, [&](const StartVeto& veto) { return veto.owner == owner; });
}

void WeaponInfoRecommendedPopup::OnPressedStartAnyway() {
    // One that is asked may remove itself.
    const std::vector<StartVeto> vetoes = _startVetoes;
    // The first callback to answer false ends the round, so later ones are not asked. An entry
    // whose owner is null is passed over and does not stop the start.
    if (std::ranges::all_of(vetoes, [](const StartVeto& veto) { return !veto.owner || veto.allows(); }))
        _missions->StartMission();
}

void WeaponInfoRecommendedPopup::SendUpgradeEvent() {
    Analytics::PressedUpgradesFromRecommmended();
}

void WeaponInfoRecommendedPopup::SendArsenalEvent() {
    Analytics::PressedArsenalFromRecommended();
    // The hint goes from the best fit to the weakest: a weapon that does as it is, the first
    // allowed category, a weapon that upgrades could make do, the one selected. If none applies,
    // it keeps its previous value.
    WeaponCategory& hint = App::tutorialSelectWeaponDataCategory;
    if (const Weapon proposed = WeaponCategoryRequiredHasWeapon()) {
        hint = proposed->WeaponCategory();
    } else if (WeaponCategoryRequired()) {
        hint = LevelToStart()->AllowedWeaponCategories().front();
    } else if (const Weapon promising = WeaponDataHightHasWeapon()) {
        hint = promising->WeaponCategory();
    } else if (const Weapon selected = App::User()->SelectedWeapon()) {
        hint = selected->WeaponCategory();
    }
}

}  // namespace Menu
