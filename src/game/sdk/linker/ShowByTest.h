#pragma once

#include "engine/scene/Component.h"

/// Hides its object unless the debug switch for winning at once is on.
class ShowByTest : public engine::Component {
protected:
    void OnEnable() override;
};

/// Marks an object that some distribution channels would hide. None does.
class ShowByChannelID : public engine::Component {
public:
    static void Reflect(engine::Type<ShowByChannelID>& type);

    bool beShowByChannelIDStick = true;
};
