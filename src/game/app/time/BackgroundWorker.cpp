/*
 * Waits out the delay in a routine that the worker runs, then makes the call.
 */
#include "game/app/time/BackgroundWorker.h"

REGISTER_TYPE(BackgroundWorker);

void BackgroundWorker::Play(float delay, DelayRunMethod method) {
    StartRoutine(CallAfter(delay, std::move(method)));
}

engine::Routine BackgroundWorker::CallAfter(float delay, DelayRunMethod method) {
    AWAIT(engine::Seconds(delay));
    method();
}
