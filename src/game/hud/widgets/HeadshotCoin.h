#pragma once

#include "game/hud/widgets/FlyingCoin.h"

/// The coin that carries one head shot from the win panel to the daily bar.
class HeadshotCoin : public FlyingCoin {
protected:
    void OnFrame() override;
};
