/*
 * Shows what the selected mission demands of a weapon, as a sorted list of tier, category and stat
 * rows. FillRows hands each comparer its inputs, and ArrangeRows then has the grid sort the rows
 * by UrgencyOf, which reads the status that each comparer holds. The order counts: rows must be
 * filled before they are sorted, and sorted before the last category row can be found. OnWake
 * installs the sort order on the grid.
 */
#include "game/menus/arsenal/stats/WeaponInfoRecommended.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/stats/WeaponInfoComparer.h"
#include "game/menus/arsenal/stats/WeaponInfoParamComparer.h"
#include "game/menus/arsenal/stats/WeaponTierComparer.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoRecommended);

namespace {

/// Greater comes first: by status, then the tier before the categories before the stats.
std::pair<WeaponParamStatus, int> UrgencyOf(engine::SceneObject& row) {
    const auto comparer = row.GetComponent<AbstractWeaponComparer>();
    const int rank = comparer.As<WeaponTierComparer>() ? 2 : comparer.As<WeaponInfoComparer>() ? 1 : 0;
    // Status is compared first, as Required (1), Recommended (0), Ok (-1), and rank only breaks
    // ties: an unmet required stat {1, 0} comes before a met tier {-1, 2}. A row without a
    // comparer gets {-1, 0} and sorts with the met stats.
    return {comparer ? comparer->Status() : WeaponParamStatus::Ok, rank};
}

}  // namespace

void WeaponInfoRecommended::Reflect(engine::Type<WeaponInfoRecommended>& type) {
    using Self = WeaponInfoRecommended;
    type.Base<WeaponRecommendation>().Field("_paramsRoot", &Self::_paramsRoot);
    type.Field("_normalMissionObject", &Self::_normalMissionObject)
        .Field("_repetitionMissionObject", &Self::_repetitionMissionObject);
    type.Field("_specialMissionObject", &Self::_specialMissionObject)
        .Field("_dailyMissionObject", &Self::_dailyMissionObject);
    type.Field("_recommendedLabel", &Self::_recommendedLabel);
    type.Field("_recommendedText", &Self::_recommendedText).Field("_requiredText", &Self::_requiredText);
}

void WeaponInfoRecommended::OnWake() {
    WeaponRecommendation::OnWake();
    // The grid must sit on the object that holds the rows; here and in ArrangeRows it is used
    // without a check.
    Rows().GetComponent<engine::Grid>()->SetOrder(
        [](auto& first, auto& second) { return UrgencyOf(first) > UrgencyOf(second); });
}

void WeaponInfoRecommended::ShowMissionKind() {
    const auto type = App::User()->Regions().SelectedLevelType();
    GameScreen::ShowIfSet(_normalMissionObject, type == LevelData::Type::Normal);
    GameScreen::ShowIfSet(_repetitionMissionObject, type == LevelData::Type::Repetition);
    GameScreen::ShowIfSet(_specialMissionObject, type == LevelData::Type::Special);
    GameScreen::ShowIfSet(_dailyMissionObject, type == LevelData::Type::Daily);
}

bool WeaponInfoRecommended::FillRows(WeaponData& weapon, LevelData& level,
                                     const std::optional<WeaponParams>& upgraded) {
    const WeaponParams current = weapon.UpgradedParams();
    const WeaponParams targets = level.WeaponRequirements();
    const bool required = level.RequirementsBlockProgress();
    if (_recommendedLabel)
        _recommendedLabel->SetText(engine::Localization::Get(required ? _requiredText : _recommendedText));

    for (engine::SceneObject* row : Rows().Children()) {
        if (const auto stat = row->GetComponent<WeaponInfoParamComparer>())
            stat->SetParams(current, targets, required, upgraded);
        if (const auto category = row->GetComponent<WeaponInfoComparer>()) {
            category->SetParams(weapon.WeaponCategory(), level.AllowedWeaponCategories(), required);
            // Cleared on every category row, because which one comes last is known only after
            // sorting.
            category->SetIsLast(false);
        }
        if (const auto tier = row->GetComponent<WeaponTierComparer>()) {
            // Tier matters only on progress levels while tier blocking is on, so the row is hidden
            // otherwise.
            row->SetActive(App::BlockUseWeaponTiers() && level.IsProgressLevel());
            tier->Setup(weapon.IsTierUsable(), App::User()->CurrentProgressTier());
        }
    }
    ArrangeRows();
    // Tests each row's own active flag, not that of its parents, so the answer holds even while
    // the list itself is hidden.
    return std::ranges::any_of(Rows().Children(), &engine::SceneObject::IsActiveSelf);
}

void WeaponInfoRecommended::ArrangeRows() {
    const auto grid = Rows().GetComponent<engine::Grid>();
    grid->Reposition();
    // All category rows get the same arguments and so the same status, which keeps them together
    // after sorting. The last one in grid order loses its "or".
    engine::Ref<WeaponInfoComparer> lastCategory;
    for (engine::SceneObject* row : grid->Items()) {
        if (const auto category = row->GetComponent<WeaponInfoComparer>()) lastCategory = category;
    }
    if (lastCategory) lastCategory->SetIsLast(true);
    if (const auto scroll = Rows().GetComponentInParent<engine::ScrollBase>()) scroll->ResetPosition();
}

}  // namespace Menu
