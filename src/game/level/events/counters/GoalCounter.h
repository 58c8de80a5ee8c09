#pragma once

#include "game/level/events/Action.h"

/// A number to reach against the clock, both shown in the HUD's boxes. Actions say what reaching or missing it means.
class GoalCounter : public engine::Component {
public:
    static void Reflect(engine::Type<GoalCounter>& type);

    /// The goal and its time limit or, once the mission runs, what is left of them.
    int TotalTargets() const { return _remaining; }
    float TotalTime() const { return _timer; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Also publishes the time limit that follows from it.
    void SetGoal(int count);
    virtual void StartCounting() = 0;
    /// Performs the action when the goal is reached, and for each one beyond it.
    void CountOne(const Mission::Action& onReached);

private:
    void HandleNotifEvent(const EventManager::Event& event);
    void ShowBoxes() const;

    float _secondsPerTarget = 0;
    float _extraSeconds = 0;
    bool _showCountOnHUD = true;
    std::string _hudCounterKey;
    std::string _hudTimerKey;
    float _targetCounterEndedDelay = 0;
    /// Performed on every frame from the end of the time until the mission is won or failed.
    Mission::Action _onTimerEnded;

    int _remaining = 0;
    float _timer = 0;
    bool _running = false;
};
