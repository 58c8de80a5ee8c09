#pragma once

#include <optional>
#include <vector>

#include "game/menus/arsenal/WeaponListing.h"
#include "game/ui/windows/Window.h"

namespace engine {
class CenterOnChild;
class ScrollBase;
}  // namespace engine

class ArsenalBook;
class WeaponBookCategory;

namespace Menu {

class Arsenal;
class Control;
class DialogPopup;

/// A catalogue of pictures of the weapons, a category at a time.
class WeaponBooks : public Window {
public:
    static void Reflect(engine::Type<WeaponBooks>& type);

    WeaponCategory SelectedCategory() const { return _listing.category; }
    void SetSelectedCategory(WeaponCategory category);
    bool ShowSpecial() const { return _listing.special; }

    void UpdateUI();
    void ToggleValueChanged();
    /// Nothing starts it.
    engine::Routine ShowSilencerTutorial();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnWillDismiss() override;

private:
    void UpdateWeaponList();
    void OnWeaponChanged() { UpdateUI(); }
    void OnBuyPanelUpdated() { UpdateUI(); }

    std::vector<engine::Ref<WeaponBookCategory>> _weaponBookCategorys;
    engine::Ref<engine::ScrollBase> _weaponsScroll;
    engine::Ref<engine::SceneObject> _weaponsParent;
    engine::Ref<ArsenalBook> _weaponArsenalBook;
    engine::Ref<Control> _menuControl;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<DialogPopup> _dialogPopup;
    /// Authored with the list; the books centre nothing.
    engine::Ref<engine::CenterOnChild> _weaponsCenterChild;

    WeaponListing _listing;
    /// What the cells show now.
    std::optional<WeaponListing> _built;
};

}  // namespace Menu
