#pragma once

#include <string>
#include <vector>

#include "game/menus/arsenal/Arsenal.h"

namespace Menu {

class ArsenalCategoryButton;
class Screen;

/// The choice of a category that comes before the arsenal. Its lists have one entry for each category, in their order.
class ArsenalCategories : public Window {
public:
    static void Reflect(engine::Type<ArsenalCategories>& type);

    WeaponCategory SelectedCategory() const { return _arsenal->SelectedCategory(); }
    void SetSelectedCategory(WeaponCategory category) { _arsenal->SetSelectedCategory(category); }
    bool ShowSpecial() const { return _arsenal->ShowSpecial(); }
    void SetShowSpecial(bool special) { _arsenal->SetShowSpecial(special); }

    /// Puts a badge on the category of the best sale.
    void UpdateDiscounts();
    void SetRecommendArsenal(WeaponCategory category);
    static bool HasAnySpecialWeapon();
    void OnCategoryClicked(engine::Ref<ArsenalCategoryButton> button);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnWillDismiss() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Control> _control;
    engine::Ref<Screen> _arsenalScreen;
    std::vector<engine::Ref<engine::SceneObject>> _categoryDiscounts, _categoryRecommendEffects;
    std::vector<engine::Ref<engine::Label>> _categoryDiscountLabels;
    std::string _discountText;
    engine::Ref<engine::SceneObject> _specialCategory;
};

}  // namespace Menu
