/*
 * Shows one card of the board at a time and lets the player pick a target and start its
 * investigation. The widgets and the card index come in through reflection, while the selection,
 * the found cards and the pending card are working state. Photo clicks, a started investigation
 * and a finished one all end in UpdateUI, which redraws from the selection and the control's
 * state.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Label;
}
namespace Wanted {
class WantedCardData;
class WantedTargetData;
}  // namespace Wanted
class WantedDownloadStatus;

namespace Menu {

class BuyWeaponThanks;
class WantedCard;
class WantedPhoto;

/// The most-wanted board: a card's targets and prize, the selected target's hints, and the investigation.
class WantedMenu : public Window {
public:
    static void Reflect(engine::Type<WantedMenu>& type);

    /// With the target selected, or none after a deselection.
    engine::Event<engine::Ref<Wanted::WantedTargetData>> OnPhotoSelected;
    engine::Event<engine::Ref<Wanted::WantedTargetData>> OnInvestigationStarted;

    engine::Ref<WantedCard> CurrentCard();
    bool LockSelection() const { return _lockSelection; }
    // While locked, PhotoSelected ignores clicks; Deselect and closing the board still clear the
    // selection.
    void SetLockSelection(bool locked) { _lockSelection = locked; }
    const engine::Ref<WantedPhoto>& SelectedPhoto() const { return _selectedPhoto; }

    void UpdateUI();
    /// A second click deselects.
    void PhotoSelected(WantedPhoto* photo);
    void OnInvestigate();
    // Does not raise OnPhotoSelected, unlike a second click on the photo.
    void Deselect();
    // Subscribed in OnEnable and removed in OnDisable, so the control calls it only while the
    // board is enabled.
    void InvestigationFinished() { UpdateUI(); }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    const std::vector<engine::Ref<WantedCard>>& Cards();
    engine::Routine WinPrizeProcess(engine::Ref<Wanted::WantedCardData> card);
    void ShowSelection(const Wanted::WantedCardData& card);
    std::string HintText(const Wanted::WantedTargetData& target, const Wanted::WantedCardData& card) const;
    bool MayInvestigate(const Wanted::WantedCardData& card) const;

    engine::Ref<engine::Label> _cardName;
    engine::Ref<engine::Label> _cardDescription;
    engine::Ref<engine::Label> _targetName;
    engine::Ref<engine::Label> _hints;
    engine::Ref<engine::SceneObject> _investigateButton;
    engine::Ref<engine::Label> _investigationTime;
    engine::Ref<engine::SceneObject> _investigationTimerGroup;
    engine::Ref<engine::Label> _investigationTimer;
    engine::Ref<engine::Label> _investigatingLabel;
    engine::Ref<engine::SceneObject> _hintGroup;
    engine::Ref<engine::SceneObject> _prizeGroup;
    engine::Ref<engine::Label> _prizeTitle;
    engine::Ref<BuyWeaponThanks> _weaponThanks;
    engine::Ref<WantedDownloadStatus> _downloadStatus;
    int _selectedCard = 0;

    // Null while nothing is selected; the prize group is then shown in place of the hints.
    engine::Ref<WantedPhoto> _selectedPhoto;
    std::vector<engine::Ref<WantedCard>> _cards;
    bool _cardsFound = false;
    bool _lockSelection = false;
    // Set while the board waits for a card's data; OnFrame draws the board and clears this once
    // the data is ready.
    engine::Ref<Wanted::WantedCardData> _pendingCard;
};

}  // namespace Menu
