#pragma once

#include "engine/core/Ref.h"

class WeaponData;

// TODO(#13)
class OneTimeOffer {
public:
    engine::Ref<WeaponData> WeaponNewRegionOffer() { return nullptr; }
    engine::Ref<WeaponData> CurrentOffer() const { return {}; }
    engine::Ref<WeaponData> OverrideArsenalOffer() const { return {}; }
    void SetOverrideArsenalOffer(engine::Ref<WeaponData>) {}
};
