#pragma once

#include "engine/scene/Component.h"

/// The keys of the powerups among the screens' control hints: gone from missions that have no powerups.
class PowerupKeysHint : public engine::Component {
public:
    static void Reflect(engine::Type<PowerupKeysHint>& type);

protected:
    void OnEnable() override;
};
