#pragma once

#include "engine/scene/Routine.h"

class LevelController;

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

    /// The upgrade dialog, or else the first of the weapon offers that is due.
    void ShowLossOffers();
    /// Takes its handlers off the button dialog.
    void OnDialogClose();

private:
    LevelController& _controller;
};
