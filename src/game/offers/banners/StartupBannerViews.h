/*
 * Declares the popup, the base view and the four concrete banners. Each concrete class names its
 * type, which the popup matches against the requested one, and supplies the parameters sent with
 * every report. Overrides of OnAccept call the base version first, so the answer is recorded
 * before a purchase or screen change begins. References are filled through the reflected fields,
 * and the code checks most of them before use, so a view can work without every label or
 * thumbnail.
 */
#pragma once

#include <string>
#include <vector>

#include "game/menus/arsenal/stand/PendingWeapon.h"
#include "game/offers/banners/StartupBannerControl.h"
#include "game/ui/windows/PopupWindow.h"

class RegionData;
class RifleView;
class StoreItemPackData;
class WeaponData;
class WeaponDownloadStatus;
class WeaponStore;
namespace engine {
class ClipPlayer;
class Label;
}  // namespace engine

namespace Menu {

class BuyThanks;
class Control;
class Screen;
class StartupBannersPopup;
class WindowManager;

/// One view of the start-up banners popup; it reports its show, acceptance and decline to the scheduler.
class StartupBanner : public engine::Component {
public:
    using BannerType = StartupBannerControl::BannerType;

    static void Reflect(engine::Type<StartupBanner>& type);

    int Version() const { return _version; }
    // Serves both as the popup's selection key and as the name under which showings and declines
    // are counted.
    virtual BannerType Type() const = 0;
    // Read afresh for each report, so the result has to stay the same from showing to answer for
    // the events to match.
    virtual StartupBannerControl::Parameters Parameters() const = 0;
    // An override may leave the object inactive to refuse the showing; the popup checks for this
    // afterwards.
    virtual void Show();
    virtual void OnAccept();
    virtual void OnDecline();

protected:
    // Protected because derived classes close it themselves, directly or once a purchase succeeds.
    engine::Ref<StartupBannersPopup> _parentPopup;

private:
    // The scheduler takes versions from its own list, so changing this value does not reset any
    // decline count.
    int _version = 0;
};

/// Holds one view per banner and shows those of one kind.
class StartupBannersPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<StartupBannersPopup>& type);

    using PopupWindow::Show;
    // This overload would hide the inherited Show, which the using declaration above keeps
    // callable.
    void Show(StartupBannerControl::BannerType type);

protected:
    // Deactivates the views as well, so that reopening the popup does not bring back the previous
    // banner.
    void OnDisable() override;

private:
    // Several views may share a type; Show then activates each one that matches.
    std::vector<engine::Ref<StartupBanner>> _banners;
};

/// A real-money currency pack chosen by the player's region.
class CurrencyBanner : public StartupBanner {
public:
    struct OfferElement {
        static void Reflect(engine::Type<OfferElement>& type);

        engine::Ref<StoreItemPackData> PackData;
        // Active only while its offer is the one for the player's tier.
        engine::Ref<engine::SceneObject> Thumbnail;
    };

    static void Reflect(engine::Type<CurrencyBanner>& type);

    BannerType Type() const override { return BannerType::Currency; }
    StartupBannerControl::Parameters Parameters() const override;
    void OnAccept() override;

protected:
    void OnEnable() override;

private:
    // An index into _offers, valid only when that list is not empty; Pack makes this check.
    int Tier() const;
    engine::Ref<StoreItemPackData> Pack() const;

    // Order matters: position 0 serves regions 0 and 1, position 1 the next two, and the last
    // position all regions beyond.
    std::vector<OfferElement> _offers;
    engine::Ref<engine::Label> _packageTitle, _originalAmount, _offerAmount;
    engine::Ref<BuyThanks> _buythanks;
};

/// The weapon of the best current sale, turning.
class WeaponBanner : public StartupBanner {
public:
    static void Reflect(engine::Type<WeaponBanner>& type);

    BannerType Type() const override { return BannerType::Weapon; }
    StartupBannerControl::Parameters Parameters() const override;
    void Show() override;
    void OnAccept() override;
    engine::Ref<WindowManager> Manager() const { return _popupsManager; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void ShowModel();

    engine::Ref<engine::SceneObject> _weaponSlot;
    engine::Ref<engine::SceneObject> _weaponCamera;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<WindowManager> _popupsManager;
    engine::Ref<engine::Label> _discountLabel, _weaponTitle;
    // Belongs to another view, which this banner switches off while enabled and on again
    // afterwards.
    engine::Ref<RifleView> _rifleView;
    engine::Ref<Control> _control;
    engine::Ref<Screen> _arsenalScreen;
    // The model on display, or null while the weapon is still awaited; it is kept until the next
    // OnEnable replaces it.
    engine::Ref<WeaponStore> _weaponStoreInstance;
    // Set by Show alone. While it is null, OnEnable leaves the view as it is and Parameters is
    // empty.
    engine::Ref<WeaponData> _weapon;
    // Set only when the model could not be created at once; OnFrame polls it.
    PendingWeapon _pendingWeapon;
};

/// An invitation to a region's missions.
class RegionBanner : public StartupBanner {
public:
    static void Reflect(engine::Type<RegionBanner>& type);

    BannerType Type() const override { return BannerType::Region; }
    StartupBannerControl::Parameters Parameters() const override;
    void OnAccept() override;

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<Control> _control;
    // Without a region the labels keep their text, the reported number is empty and accepting
    // selects nothing.
    engine::Ref<RegionData> _region;
    engine::Ref<Screen> _missionsScreen;
    engine::Ref<engine::Label> _regionNumberLabel, _regionNameLabel;
};

/// A monthly card pack. It has no show of its own, so it never comes on screen.
class MonthlyBanner : public StartupBanner {
public:
    struct OfferElement {
        static void Reflect(engine::Type<OfferElement>& type);

        engine::Ref<StoreItemPackData> PackData;
        engine::Ref<engine::SceneObject> Thumbnail, CurrencyGroup;
        engine::Ref<engine::Label> InitialAmount, DailyAmount;
    };

    static void Reflect(engine::Type<MonthlyBanner>& type);

    BannerType Type() const override { return BannerType::Monthly; }
    StartupBannerControl::Parameters Parameters() const override;
    void Show() override {}
    void OnAccept() override;

private:
    std::vector<OfferElement> _offers;
    engine::Ref<engine::Label> _packageTitle;
    engine::Ref<BuyThanks> _buythanks;
    // Both the reported item and the purchase come from this pack, so they agree.
    engine::Ref<StoreItemPackData> _currentOfferData;
};

}  // namespace Menu
