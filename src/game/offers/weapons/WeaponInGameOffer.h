#pragma once

#include "engine/core/Ref.h"

class WeaponData;

/// The weapon that is offered during a mission.
// TODO(#13)
class WeaponInGameOffer {
public:
    engine::Ref<WeaponData> CurrentOffer() const { return {}; }
};
