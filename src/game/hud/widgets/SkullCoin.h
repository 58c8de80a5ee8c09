#pragma once

#include "game/hud/widgets/FlyingCoin.h"

/// The kill bar's coin. It flips in real time, so that slow motion does not stretch it.
class SkullCoin : public FlyingCoin {
public:
    /// Raised with its position when any skull coin arrives.
    static inline engine::Event<engine::Vector3> OnDestroyCoin;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnArrived() override { OnDestroyCoin(Object().Position()); }

private:
    double initialTime = 0;
    float animDuration = 1;
};
