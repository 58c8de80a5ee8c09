/*
 * Declares the popup that takes a banner from display to its outcome. The references are wired
 * through Reflect and serve every banner, while the action, items and descriptor at the end are
 * replaced by each Show. The private methods form a chain in which each step starts the next, so
 * they expect those fields to be filled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/remoteoffer/BannerDescriptor.h"
#include "game/store/Store.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
class TextureWidget;
class Widget;
}  // namespace engine
class ButtonProcess;

namespace Menu {

class Arsenal;
class BuyConfirmation;
class BuyNotEnoughCurrency;
class BuyThanks;
class BuyWeaponThanks;
class Control;
class GiftConfirmationPopup;
class Screen;

/// Presents one banner of the offers service. Accepting reports the claim and then does what the banner says.
class CustomBanner : public PopupWindow {
public:
    static void Reflect(engine::Type<CustomBanner>& type);

    using PopupWindow::Show;
    void Show(std::shared_ptr<BannerDescriptor> descriptor);
    void OnAccept();
    void OnReject();
    engine::Ref<Screen> FindScreen(const std::string& name) const;

protected:
    void OnDisable() override;

private:
    void SetProcessing(bool processing);
    engine::Routine Accept();
    // After a failure the banner stays open under the error popup, and accepting can be tried
    // again.
    void OnClaimAnswered(bool claimed);
    void PerformAction();
    void ShowScreen();
    void ShowWeapon();
    void GiveItem();
    void BuyStoreItem();
    void BuyWithCurrency(Store::Item item, Store::Currency currency);
    void CompleteBuy(Store::Item item, Store::Currency currency);
    void OnBought(Store::Item item);
    /// Once the thanks have closed: each extra is given, saved and shown in turn.
    engine::Routine GiveExtraItems(std::vector<BannerItem> extras);

    engine::Ref<ButtonProcess> _acceptButton;
    engine::Ref<ButtonProcess> _closeButton;
    engine::Ref<engine::SceneObject> _closeButton2;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _contentLabel;
    engine::Ref<engine::TextureWidget> _picture;
    engine::Ref<engine::Widget> _baseWidget;
    engine::Ref<engine::SceneObject> _errorPopup;
    // The screens that a banner can open by the name of their scene object.
    std::vector<engine::Ref<Screen>> _screens;
    engine::Ref<Control> _control;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Screen> _hubScreen;
    engine::Ref<Screen> _arsenalCategoriesScreen;
    engine::Ref<Screen> _arsenalScreen;
    engine::Ref<BuyThanks> _buyThanks;
    engine::Ref<BuyWeaponThanks> _buyWeaponThanks;
    engine::Ref<BuyConfirmation> _buyConfirmation;
    engine::Ref<GiftConfirmationPopup> _giftConfirmation;
    // May be unset, as may the one below; the purchase then goes on without a shortage check here.
    engine::Ref<BuyNotEnoughCurrency> _buyNotEnoughSoftCurrency;
    engine::Ref<BuyNotEnoughCurrency> _buyNotEnoughHardCurrency;

    BannerActionType _action = BannerActionType::GiveItem;
    std::vector<BannerItem> _extraItems;
    BannerItem _mainItem;
    // Null until the first Show, so neither answer may be given before it.
    std::shared_ptr<BannerDescriptor> _descriptor;
    // Set from the tap on accept until the claim's routine ends or the window is disabled.
    bool _processing = false;
};

}  // namespace Menu
