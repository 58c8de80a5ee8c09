#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <string>

class LevelController;
class WeaponData;

namespace Menu {
class DailyMissionWeaponPopup;
class OneTimeOfferPopup;
}  // namespace Menu

/// The popups and offers around a mission: at its start, after a win and after a loss. Its controller owns it.
class MissionPopups : public engine::Entity {
public:
    explicit MissionPopups(LevelController& controller) : _controller(controller) {}

    void DailyMissionInit();
    void RepetitionMissionInit();
    void DismissStartPopup();

    /// Whether any popup of the win chain has work, so that the chain should not wait a frame.
    bool HasEndLevelPopups() const;
    engine::Routine ShowEndLevelPopups();

    /// The upgrade dialog, or else the first of the weapon offers that is due; then the interstitial.
    void ShowLossOffers();
    /// Takes its handlers off the button dialog.
    void OnDialogClose();

private:
    template <class T>
    T& Popup() const;
    template <class T>
    engine::Routine Celebrate();
    Menu::OneTimeOfferPopup& Offer(engine::Ref<WeaponData> weapon) const;
    void Ask(const std::string& key, void (MissionPopups::*onConfirm)());

    engine::Routine ShowHeadshotTutorial();
    bool IsDailyOfferDue() const;
    engine::Routine ShowDailyOffer();
    engine::Routine ShowNewCity();
    engine::Routine ShowLevelUp();
    engine::Routine ShowRPG7Offer();
    bool IsLossOfferLongAgo() const;

    // Each answers whether the offers after it should stand back.
    bool ShowWeaponOneTimeOfferByWin();
    bool ShowUpgradeDialog();
    bool ShowShotgunWeaponOneTimeOffer();
    bool ShowWeaponOneTimeOffer();
    bool ShowWeaponDialog();

    void OnGoUpgrades();
    void OnGoBuyWeapon();
    void OnPressedMoreInfoOnRPG7();

    LevelController& _controller;
    engine::Ref<Menu::DailyMissionWeaponPopup> _dailyMissionPopup;
};
