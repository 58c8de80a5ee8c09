#pragma once

#include <optional>
#include <vector>

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Grid;
class Label;
class Toggle;
}  // namespace engine

namespace Menu {

class WindowManager;

/// The store window: four pages of cells, of which the toggles show one.
class PacksStore : public PopupWindow {
public:
    NESTED_ENUM(Category, Packages, SoftCurrency, HardCurrency, VIP);

    static void Reflect(engine::Type<PacksStore>& type);

    /// None while it is closed.
    std::optional<Category> SelectedCategory() const { return _selectedCategory; }
    void SetSelectedCategory(std::optional<Category> category);
    void SelectCategory(Category category) { SetSelectedCategory(category); }
    void UpdateUI();

    void ToggleValueChanged();
    void RestorePurchases();
    void OnClickToWatchVideoByDiamond();
    void OnClickToWatchVideoByCoins();
    void OnClickToGiftLeft() { ShowGiftPage(false); }
    void OnClickToGiftRight() { ShowGiftPage(true); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnWillDismiss() override;

private:
    void ShowGiftPage(bool certificate);
    void RepositionGrids();
    bool IsCoveredByAnotherPopup() const;

    engine::Ref<WindowManager> _windowManager;
    engine::Ref<Window> _packagesWindow;
    engine::Ref<Window> _softCurrencyWindow;
    engine::Ref<Window> _hardCurrencyWindow;
    engine::Ref<Window> _vipWindow;
    engine::Ref<engine::Toggle> _packagesToggle;
    engine::Ref<engine::Toggle> _softCurrencyToggle;
    engine::Ref<engine::Toggle> _hardCurrencyToggle;
    engine::Ref<engine::Toggle> _vipToggle;
    engine::Ref<engine::Grid> _packagesGrid;
    std::vector<engine::Ref<engine::Grid>> _softCurrencyGrids;
    std::vector<engine::Ref<engine::Grid>> _hardCurrencyGrids;
    /// Authored with the layout; the buttons call their handlers, and the cards are shown by the store's cells.
    std::vector<engine::Ref<engine::SceneObject>> _monthlyCards;
    engine::Ref<engine::SceneObject> _btnFreeDiamonsWatchVideo;
    engine::Ref<engine::Label> _freeDiamonsWatchVideo;
    engine::Ref<engine::SceneObject> _btnFreeCoinsWatchVideo;
    engine::Ref<engine::Label> _freeCoinsWatchVideo;
    engine::Ref<engine::SceneObject> _btnGiftLeft;
    engine::Ref<engine::SceneObject> _btnGiftRight;
    engine::Ref<engine::SceneObject> _vipGift;
    engine::Ref<engine::SceneObject> _sniperCertificateGift;

    std::optional<Category> _selectedCategory;
    bool _needsReposition = false;
};

/// On each of the store's toggles: the page that it stands for.
class PacksCategory : public engine::Component {
public:
    static void Reflect(engine::Type<PacksCategory>& type);

    PacksStore::Category Category() const { return _category; }

private:
    PacksStore::Category _category = PacksStore::Category::Packages;
};

}  // namespace Menu
