#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// The daily login bonus.
// TODO(#14)
class DailyBonus : public engine::Component, public Framework::ISaveable {
public:
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
