/*
 * Drives the store window around one piece of state, _selectedCategory, from which UpdateUI
 * derives the open page and the toggles. Toggles and outside callers change it through
 * SetSelectedCategory, which redraws on a real change. Opening picks a page and dismissal clears
 * it. Cells report being switched on or off, and OnFrame answers with a single layout of the
 * grids. The gift page is switched separately by ShowGiftPage.
 */
#include "game/store/packs/PacksStore.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/Store.h"
#include "game/store/StoreSteps.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

namespace Menu {

using GameScreen::WriteIfSet;

namespace {

void ShowVideoReward(engine::Label* label, WatchVideoType type) {
    const engine::Ref<ADControl> ads = ADControl::instance();
    // Without an ADControl or a reward the label keeps its text; otherwise the first reward's
    // count is written.
    const std::vector<LItemData> rewards = ads ? ads->GetWatchVideoReward(type) : std::vector<LItemData>();
    if (!rewards.empty()) WriteIfSet(label, engine::Localization::Format("SoftCurrency", rewards.front().Count()));
}

}  // namespace

REGISTER_TYPE(PacksStore);

void PacksStore::Reflect(engine::Type<PacksStore>& type) {
    type.Base<PopupWindow>()
        .Field("_windowManager", &PacksStore::_windowManager)
        .Field("_packagesWindow", &PacksStore::_packagesWindow)
        .Field("_softCurrencyWindow", &PacksStore::_softCurrencyWindow)
        .Field("_hardCurrencyWindow", &PacksStore::_hardCurrencyWindow)
        .Field("_vipWindow", &PacksStore::_vipWindow)
        .Field("_packagesToggle", &PacksStore::_packagesToggle)
        .Field("_softCurrencyToggle", &PacksStore::_softCurrencyToggle)
        .Field("_hardCurrencyToggle", &PacksStore::_hardCurrencyToggle)
        .Field("_vipToggle", &PacksStore::_vipToggle)
        .Field("_packagesGrid", &PacksStore::_packagesGrid)
        .Field("_softCurrencyGrids", &PacksStore::_softCurrencyGrids)
        .Field("_hardCurrencyGrids", &PacksStore::_hardCurrencyGrids)
        .Field("_monthlyCards", &PacksStore::_monthlyCards)
        .Field("_btnFreeDiamonsWatchVideo", &PacksStore::_btnFreeDiamonsWatchVideo)
        .Field("_freeDiamonsWatchVideo", &PacksStore::_freeDiamonsWatchVideo)
        .Field("_btnFreeCoinsWatchVideo", &PacksStore::_btnFreeCoinsWatchVideo)
        .Field("_freeCoinsWatchVideo", &PacksStore::_freeCoinsWatchVideo)
        .Field("_btnGiftLeft", &PacksStore::_btnGiftLeft)
        .Field("_btnGiftRight", &PacksStore::_btnGiftRight)
        .Field("_vipGift", &PacksStore::_vipGift)
        .Field("_sniperCertificateGift", &PacksStore::_sniperCertificateGift);
    type.Method("SelectCategory", &PacksStore::SelectCategory)
        .Method("ToggleValueChanged", &PacksStore::ToggleValueChanged)
        .Method("RestorePurchases", &PacksStore::RestorePurchases)
        .Method("OnClickToWatchVideoByDiamond", &PacksStore::OnClickToWatchVideoByDiamond)
        .Method("OnClickToWatchVideoByCoins", &PacksStore::OnClickToWatchVideoByCoins)
        .Method("OnClickToGiftLeft", &PacksStore::OnClickToGiftLeft)
        .Method("OnClickToGiftRight", &PacksStore::OnClickToGiftRight);
}

REGISTER_TYPE(PacksCategory);

void PacksCategory::Reflect(engine::Type<PacksCategory>& type) {
    type.Field("_category", &PacksCategory::_category);
}

void PacksStore::OnWake() {
    PopupWindow::OnWake();
    // Cells on hidden pages are included, since they are switched on later and must report it too.
    // The handler just sets a flag, so ten cells changing in one frame lead to one layout pass in
    // OnFrame.
    for (const auto& cell : Object().GetComponentsInChildren<StoreItemPack>(engine::Inactive::Include)) {
        cell->EnabledChanged.Add(this, [this] { _needsReposition = true; });
    }
}

void PacksStore::OnEnable() {
    // A category chosen before the window opens is kept; with none, Packages is shown. It is
    // assigned directly, because UpdateUI follows in either case.
    _selectedCategory = _selectedCategory.value_or(Category::Packages);
    UpdateUI();
    ShowGiftPage(false);
}

void PacksStore::OnWillDismiss() {
    // Clearing the category here hides the pages and lets the next OnEnable start from Packages
    // again.
    SetSelectedCategory(std::nullopt);
    PopupWindow::OnWillDismiss();
}

void PacksStore::OnFrame() {
    // Layout runs even under another popup; the base class's frame work does not.
    if (std::exchange(_needsReposition, false)) RepositionGrids();
    if (!IsCoveredByAnotherPopup()) PopupWindow::OnFrame();
}

bool PacksStore::IsCoveredByAnotherPopup() const {
    return std::ranges::any_of(PanelControl::Instance()->popUpManager->ActivePopupWindows(),
                               [this](const PopupWindow* popup) { return popup != this; });
}

void PacksStore::SetSelectedCategory(std::optional<Category> category) {
    // The new value is stored before UpdateUI runs, and setting the same one again does nothing.
    if (std::exchange(_selectedCategory, category) != category) UpdateUI();
}

void PacksStore::UpdateUI() {
    // In the order of Category.
    const std::array windows{_packagesWindow, _softCurrencyWindow, _hardCurrencyWindow, _vipWindow};
    const std::array toggles{_packagesToggle, _softCurrencyToggle, _hardCurrencyToggle, _vipToggle};
    if (_selectedCategory) {
        // The enum's number is the index into windows, so a new Category needs its entry at the
        // same place in the array; at() throws if there is none.
        _windowManager->ShowWindows({windows.at(static_cast<std::size_t>(*_selectedCategory))});
    } else {
        _windowManager->HideAllWindows();
    }
    // Each toggle finds its page through its PacksCategory and not through its place in the array.
    // With no category selected the comparison is false for all of them, so all go off.
    for (const auto& toggle : toggles)
        toggle->SetValue(toggle->GetComponent<PacksCategory>()->Category() == _selectedCategory);
    RepositionGrids();
    ShowVideoReward(_freeCoinsWatchVideo, WatchVideoType::免费金币);
    ShowVideoReward(_freeDiamonsWatchVideo, WatchVideoType::免费钻石);
}

void PacksStore::RepositionGrids() {
    _packagesGrid->Reposition();
    for (const auto& grid : Utils::ConcatLists(_softCurrencyGrids, _hardCurrencyGrids)) grid->Reposition();
}

void PacksStore::ToggleValueChanged() {
    const engine::Ref<engine::Toggle> toggle = engine::Toggle::Current();
    const Category category = toggle->GetComponent<PacksCategory>()->Category();
    // A click on the open page's toggle would turn it off, so it is turned on again and one page
    // stays selected. A toggle that goes off because another was chosen falls through both
    // branches.
    if (category == _selectedCategory) {
        toggle->SetValue(true);
    } else if (toggle->Value()) {
        SelectCategory(category);
    }
}

void PacksStore::ShowGiftPage(bool certificate) {
    _vipGift->SetActive(!certificate);
    _sniperCertificateGift->SetActive(certificate);
    _btnGiftLeft->SetActive(certificate);
    // The button to the certificate appears in the iOS edition alone; elsewhere the VIP gift shows
    // without either button.
    _btnGiftRight->SetActive(!certificate && UserAppraiseScoreManager::Edition() == APP_Version::IOS);
}

void PacksStore::RestorePurchases() {
    App::GetStore()->RestoreIapPurchases();
}

void PacksStore::OnClickToWatchVideoByDiamond() {
    StoreSteps::WatchVideoForReward(WatchVideoType::商店免费钻石, WatchVideoSite::商店钻石分页);
}

void PacksStore::OnClickToWatchVideoByCoins() {
    StoreSteps::WatchVideoForReward(WatchVideoType::商店免费金币, WatchVideoSite::商店金币分页, true);
}

}  // namespace Menu
