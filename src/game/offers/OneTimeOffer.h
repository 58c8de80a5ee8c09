#pragma once

#include "engine/core/Ref.h"

class WeaponData;

// TODO(#13)
class OneTimeOffer {
public:
    engine::Ref<WeaponData> WeaponNewRegionOffer() { return nullptr; }
    void SetOverrideArsenalOffer(engine::Ref<WeaponData>) {}
};
