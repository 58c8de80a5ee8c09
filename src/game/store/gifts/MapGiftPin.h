#pragma once

#include "engine/scene/Component.h"

/// The map's gift pin: it opens the first gift pack that the player lacks, and at last the VIP pack.
class MapGiftPin : public engine::Component {
public:
    static void Reflect(engine::Type<MapGiftPin>& type);

    void OnClickToGift();
};
