#pragma once

#include "engine/core/Ref.h"

class WeaponData;

/// The wait for a weapon's menu model, which asks for the download again every half minute.
class PendingWeapon {
public:
    explicit operator bool() const { return static_cast<bool>(_weapon); }

    void Await(WeaponData& weapon);
    void Clear() { *this = {}; }

    /// Once a frame. True, and the wait is over, when the model can be made.
    bool Arrives();

private:
    engine::Ref<WeaponData> _weapon;
    float _downTime = 0;
};
