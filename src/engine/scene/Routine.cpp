/*
 * Builds the Wait values that AWAIT passes to a routine's promise, each tagged with its kind and
 * filled only with the fields that kind needs.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/internal/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsDone() const {
    return !_task || _task->done;
}

void RoutineHandle::Stop() const {
    // The local copy keeps the task alive through the call, even if stopping it destroys this
    // handle.
    if (const auto task = _task) RoutineScheduler::Stop(*task);
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.what = Wait::For::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {.what = Wait::For::PhysicsStep};
}

Wait Seconds(float seconds) {
    return {.what = Wait::For::ScaledTime, .seconds = seconds};
}

Wait RealSeconds(float seconds) {
    return {.what = Wait::For::RealTime, .seconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.what = Wait::For::Condition, .condition = std::move(condition)};
}

Wait ToWait(Wait wait) {
    return wait;
}

Wait ToWait(Routine nested) {
    // A Routine owns its coroutine frame and can only be moved, so the frame now lives and dies
    // with the Wait.
    return {.what = Wait::For::Nested, .nested = std::move(nested)};
}

Wait ToWait(RoutineHandle started) {
    return {.what = Wait::For::Started, .started = std::move(started)};
}

}  // namespace engine
