#pragma once

#include "engine/scene/Component.h"

/// A countdown in game time on an object of its own, with a tick at every interval.
class UTimerTick : public engine::Component {
public:
    /// The ticks so far, and whether the time is up.
    using OnTimeTick = engine::Callback<int, bool>;

    static engine::Ref<UTimerTick> Get(std::string name);

    /// It does not reset the time run or the ticks counted.
    void Begin(float totalTime, float interval, bool loops, OnTimeTick callback);
    /// For that many seconds; with 0 or less, until Resume.
    void Pause(float seconds);
    void Resume();
    /// Destroys its object.
    void Exit();

    engine::Event<int, bool> mCallback;

protected:
    void OnFrame() override;

private:
    float time = 0;
    float tickTime = 0;
    bool isLoop = false;
    bool canUpdate = false;
    float curTickTime = 0;
    float curTime = 0;
    int loopTimes = 0;
    float pauseTime = 0;
};
