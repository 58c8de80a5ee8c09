/*
 * Mirrors the state of one powerup on the HUD. From the first frame on it listens to that powerup:
 * a change of amount redraws the count, and an activation swaps the sprites and passes the powerup
 * on to the feedback banner. A tutorial can add to the shown count or disable the button from
 * outside.
 */
#include "game/mission/powerups/PowerupButton.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasButton.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/hud/OptionalWidgets.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/powerups/PowerupFeedback.h"

REGISTER_TYPE(PowerupButton);

void PowerupButton::Reflect(engine::Type<PowerupButton>& type) {
    type.Field("_powerupName", &PowerupButton::_powerupName)
        .Field("_powerupNameText", &PowerupButton::_powerupNameText)
        .Field("_powerupCount", &PowerupButton::_powerupCount)
        .Field("_powerupCountText", &PowerupButton::_powerupCountText)
        .Field("_powerupData", &PowerupButton::_powerupData)
        .Field("_plusIcon", &PowerupButton::_plusIcon)
        .Field("_idleSprite", &PowerupButton::_idleSprite)
        .Field("_activatedSprite", &PowerupButton::_activatedSprite)
        .Field("_feedback", &PowerupButton::_feedback)
        .Field("_tutorialTip", &PowerupButton::_tutorialTip);
    type.Method("OnPressed", &PowerupButton::OnPressed)
        .Method("OnActivated", &PowerupButton::OnActivated)
        .Method("OnDeactivated", &PowerupButton::OnDeactivated);
}

void PowerupButton::OnFirstFrame() {
    _powerupData->AmountChanged.Add(this, &PowerupButton::HandleAmountChanged);
    _powerupData->Activated.Add(this, &PowerupButton::OnActivated);
    GameScreen::WriteIfSet(_powerupName, _powerupNameText, _powerupData->Title());
    // The events only report later changes, so the first state has to be drawn here.
    UpdateUI();
}

// The extra is for display only and never reaches the powerup's own amount. No AmountChanged comes
// from it, hence the direct redraw.
void PowerupButton::SetExtraCount(int extra) {
    _extraAmount = extra;
    UpdateUI();
}

void PowerupButton::SetDisable(bool disable) {
    _disable = disable;
    // The button may be of either widget kind, so both are looked for.
    if (const auto button = GetComponent<engine::Button>()) button->SetInteractable(!disable);
    if (const auto button = GetComponent<engine::CanvasButton>()) button->SetInteractable(!disable);
}

// With none in stock and an extra of 1, the count reads 1 and the plus icon is off. Once the extra
// is back at 0, the count hides and the plus icon takes its place.
void PowerupButton::UpdateUI() {
    const int count = _powerupData->Amount() + _extraAmount;
    GameScreen::WriteIfSet(_powerupCount, _powerupCountText, std::to_string(count));
    GameScreen::ShowIfSet(_powerupCount, count > 0);
    GameScreen::ShowIfSet(_powerupCountText, count > 0);
    _plusIcon->SetActive(count == 0);
}

void PowerupButton::OnActivated() {
    ShowActive(true);
    _feedback->ShowFeedback(_powerupData);
}

void PowerupButton::ShowActive(bool active) {
    _idleSprite->SetActive(!active);
    _activatedSprite->SetActive(active);
}
