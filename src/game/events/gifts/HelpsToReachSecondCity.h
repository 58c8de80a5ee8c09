#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Helps a player who is stuck before the second city.
// TODO(#14)
class HelpsToReachSecondCity : public engine::Component, public Framework::ISaveable {
public:
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
