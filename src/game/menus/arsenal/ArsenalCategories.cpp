/*
 * Lets the player pick a weapon category and passes the choice on to the arsenal screen. Nothing
 * of the choice is kept here: the category and the special flag live in the arsenal, where
 * OnEnable resets the category and a click sets both before the arsenal's screen opens. The sale
 * badges are worked out again on every enable and when the app resumes.
 */
#include "game/menus/arsenal/ArsenalCategories.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/ArsenalCategoryButton.h"
#include "game/menus/arsenal/stats/WeaponInfo.h"
#include "game/offers/Offers.h"
#include "game/ui/windows/Control.h"

namespace Menu {

REGISTER_TYPE(ArsenalCategories);

namespace {

// Categories count from 1 and the list from 0: a category of value 3 lights marks[2] and darkens
// the others. A value that matches no entry turns them all off.
void MarkOnly(const std::vector<engine::Ref<engine::SceneObject>>& marks, WeaponCategory category) {
    for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(i + 1 == static_cast<size_t>(category));
}

}  // namespace

void ArsenalCategories::Reflect(engine::Type<ArsenalCategories>& type) {
    using Self = ArsenalCategories;
    type.Base<Window>()
        .Field("_arsenal", &Self::_arsenal)
        .Field("_control", &Self::_control)
        .Field("_arsenalScreen", &Self::_arsenalScreen);
    type.Field("_categoryDiscounts", &Self::_categoryDiscounts)
        .Field("_categoryDiscountLabels", &Self::_categoryDiscountLabels);
    type.Field("_discountText", &Self::_discountText).Field("_specialCategory", &Self::_specialCategory);
    type.Field("_categoryRecommendEffects", &Self::_categoryRecommendEffects);
}

void ArsenalCategories::OnWake() {
    Window::OnWake();
    // Hidden buttons are included, so one that is switched on later reports its clicks too.
    for (ArsenalCategoryButton* button :
         Object().GetComponentsInChildren<ArsenalCategoryButton>(engine::Inactive::Include)) {
        button->Clicked.Add(this, &ArsenalCategories::OnCategoryClicked);
    }
}

void ArsenalCategories::OnEnable() {
    SetSelectedCategory(WeaponCategory::None);
    _specialCategory->SetActive(HasAnySpecialWeapon());
    App::GetOffers()->GetWeaponSale().ArsenalEntered();
    UpdateDiscounts();
    MarkOnly(_categoryRecommendEffects, WeaponCategory::None);
}

void ArsenalCategories::OnApplicationPause(bool paused) {
    if (!paused) UpdateDiscounts();
}

void ArsenalCategories::OnWillDismiss() {
    // Browsing may have left the stats on another weapon, so they go back to the one the player
    // has selected.
    if (const auto stats = _arsenal->GetWeaponInfo()) stats->SetSelectedWeapon(App::User()->SelectedWeapon());
    App::tutorialSelectWeaponDataCategory = WeaponCategory::None;
    Window::OnWillDismiss();
}

void ArsenalCategories::UpdateDiscounts() {
    const WeaponCategory category = App::GetOffers()->GetWeaponSale().GetBestSaleCategory();
    MarkOnly(_categoryDiscounts, category);
    // The index below is the category's value minus one, so it needs a real category; at() throws
    // if the list is too short for it.
    if (category == WeaponCategory::None) return;
    const std::string text =
        engine::Localization::Format(_discountText, App::GetOffers()->GetWeaponSale().GetBestDiscount());
    _categoryDiscountLabels.at(static_cast<size_t>(category) - 1)->SetText(text);
}

void ArsenalCategories::SetRecommendArsenal(WeaponCategory category) {
    // None leaves an earlier recommendation standing; OnEnable is what clears it.
    if (category != WeaponCategory::None) MarkOnly(_categoryRecommendEffects, category);
}

bool ArsenalCategories::HasAnySpecialWeapon() {
    return !WeaponListing{.special = true}.Contents().empty();
}

void ArsenalCategories::OnCategoryClicked(engine::Ref<ArsenalCategoryButton> button) {
    SetSelectedCategory(button->WeaponCategory());
    SetShowSpecial(button->IsSpecial());
    _control->ShowScreen(_arsenalScreen);
}

}  // namespace Menu
