#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Holds the weapon offers and sales.
// TODO(#13)
class Offers : public engine::Component, public Framework::ISaveable {
public:
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
