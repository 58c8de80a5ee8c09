#pragma once

#include "game/level/events/EventManager.h"

/// Runs a clay-shooting contest: opens the next station on "showSkeet", and locks the weapon between rounds. The
/// mission's rules throw the clays and lift the locks.
class OlympicEventManager : public engine::Component {
public:
    static void Reflect(engine::Type<OlympicEventManager>& type);

    void RoundEnded();

protected:
    void OnFirstFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);
    engine::Routine PauseBetweenRounds();

    /// Carries the `OlympicTimer`.
    engine::Ref<engine::SceneObject> timer;
    std::vector<engine::Ref<engine::SceneObject>> _toEnableStations;
    /// Authored with the contest; nothing reads it.
    engine::Ref<engine::SceneObject> _hand;
    /// Rounds begun, and so the next station.
    size_t roundCount = 0;
};
