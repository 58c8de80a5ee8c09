/*
 * Serves the hub screens with stateless helpers for the midnight countdown, the video weapon
 * check, the gift windows and the event subscriptions. The caller passes in its label, its
 * callbacks or itself, and the rest is reached through `App`, `PanelControl` and `ADControl`.
 * `Follow` registers its handlers under the hub's address, and `Unfollow` removes them by that
 * same address, so the two must name the same four events.
 */
#include "game/menus/hub/DailyGifts.h"

#include "engine/widgets/core/TextFace.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/offers/ADControl.h"
#include "game/offers/popups/WatchVideoWeaponPopup.h"
#include "game/store/Store.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/packs/PacksStore.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu::DailyGifts {

namespace {

constexpr WatchVideoType VideoWeapons[] = {WatchVideoType::武器_SSG_69, WatchVideoType::武器_FlintLock};

}  // namespace

void ShowCountdown(engine::TextFace* label) {
    if (!label || !label->GetElement().Object().IsActiveInHierarchy()) return;
    const engine::DateTime now = AppDateTime::UtcNow();
    // At 22:30:00 UTC this gives 5400 seconds; exactly at midnight it gives a full 86400.
    // Fractions of a second are cut off.
    const auto left = static_cast<int>((now.Date() + engine::TimeSpan::FromDays(1) - now).TotalSeconds());
    label->SetText(App::AdjustTimeByHour(left));
}

bool VideoWeaponMissing() {
    const auto ads = ADControl::instance();
    if (!ads) return false;
    for (const WatchVideoType kind : VideoWeapons) {
        const auto* config = ads->GetWatchVideoConfig(kind);
        // A weapon without a config or without weapon data is passed over, so it cannot count as
        // missing.
        if (config && config->_weaponData && !config->_weaponData->Owned()) return true;
    }
    return false;
}

void OpenDailyDiamonds(engine::Callback<bool> bought) {
    PanelControl::Instance()->_giftDailyDiamondPackage->Show(std::move(bought), true);
}

void OpenDailyCoins(engine::Callback<bool> bought) {
    PanelControl::Instance()->_giftDailyCoinPackage->Show(std::move(bought), true);
}

void OpenVideoWeapon() {
    if (const auto popup = PanelControl::Instance()->watchVideoWeaponPopup.Get()) popup->Show();
}

void OpenStore() {
    PacksStore& store = *PanelControl::Instance()->_packStore;
    store.Show();
    store.SelectCategory(PacksStore::Category::Packages);
}

void Follow(engine::Component& hub, Redraws redraws) {
    const auto profile = App::User();
    // Each handler copies the one function it needs, because `redraws` is gone once `Follow`
    // returns.
    profile->SelectedWeaponChanged.Add(&hub, [weapon = redraws.weapon](const auto&, const auto&) { weapon(); });
    profile->Inventory().ItemUpgradeChanged.Add(
        &hub, [weapon = redraws.weapon](const auto& item, const std::string&, int, int) {
            // Upgrades of weapons that are not equipped are ignored. The selection is read when
            // the event arrives, not when the hub subscribes.
            if (item == App::User()->SelectedWeapon()) weapon();
        });
    profile->Inventory().ItemAmountChanged.Add(&hub, [gifts = redraws.gifts](const auto&, int, int) { gifts(); });
    App::GetStore()->OrderUpdated.Add(&hub, [deliveries = redraws.deliveries](const auto&, bool delivered) {
        if (delivered) deliveries();
    });
}

void Unfollow(engine::Component& hub) {
    const auto profile = App::User();
    profile->SelectedWeaponChanged.RemoveAll(&hub);
    profile->Inventory().ItemUpgradeChanged.RemoveAll(&hub);
    profile->Inventory().ItemAmountChanged.RemoveAll(&hub);
    App::GetStore()->OrderUpdated.RemoveAll(&hub);
}

}  // namespace Menu::DailyGifts
