#pragma once

#include "game/app/singletons/TSingleton.h"

/// Makes delayed calls that outlive the caller's scene. A call bound to an owner is dropped with that owner; bind it
/// to engine::NoOwner to have it made in any case.
class BackgroundWorker : public TSingleton<BackgroundWorker> {
public:
    using DelayRunMethod = engine::Callback<>;

    /// After that much scaled time, and never in this frame.
    void Play(float delay, DelayRunMethod method);

private:
    engine::Routine CallAfter(float delay, DelayRunMethod method);
};
