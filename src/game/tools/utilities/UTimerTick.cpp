/*
 * Counts time frame by frame on an object made by Get, and stays idle until Begin. Ticks report a
 * rising count with false; a timer that does not loop ends with one call that passes true, then
 * destroys its object.
 */
#include "game/tools/utilities/UTimerTick.h"

#include "engine/scene/Reflect.h"

engine::Ref<UTimerTick> UTimerTick::Get(std::string name) {
    return engine::SceneObject::Create(std::move(name))->AddComponent<UTimerTick>();
}

void UTimerTick::Begin(float totalTime, float interval, bool loops, OnTimeTick callback) {
    time = totalTime;
    curTickTime = tickTime = interval;
    isLoop = loops;
    canUpdate = true;
    // Cleared first, so that a second Begin replaces the callback and does not add another.
    mCallback.Clear();
    mCallback.Add(std::move(callback));
}

void UTimerTick::Pause(float seconds) {
    pauseTime = seconds;
    // A positive pause leaves `canUpdate` alone, so OnFrame carries on by itself once `pauseTime`
    // has run out.
    if (seconds <= 0) canUpdate = false;
}

void UTimerTick::Resume() {
    pauseTime = 0;
    canUpdate = true;
}

void UTimerTick::Exit() {
    canUpdate = false;
    engine::Destroy(&Object());
}

void UTimerTick::OnFrame() {
    const float delta = engine::Time::Delta();
    if (pauseTime > 0) {
        pauseTime -= delta;
        return;
    }
    if (!canUpdate) return;

    curTime += delta;
    if (curTime >= time && !isLoop) {
        // The final call repeats the last tick count without raising it.
        mCallback(loopTimes, true);
        return Exit();
    }
    // Only the run time starts over; the tick count and the current interval go on.
    if (curTime >= time) curTime = 0;
    if (curTickTime > 0) {
        curTickTime -= delta;
    } else {
        mCallback(++loopTimes, false);
        curTickTime = tickTime;
    }
}
