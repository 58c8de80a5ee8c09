#pragma once

#include "engine/scene/Component.h"

/// Clutter that is removed on the quality levels that do without it.
class CityFiller : public engine::Component {
protected:
    void OnFirstFrame() override;
};

/// Keeps only its child nearest to the player or, with `_inverse`, the farthest.
class ClosestChooser : public engine::Component {
public:
    static void Reflect(engine::Type<ClosestChooser>& type);

protected:
    void OnFirstFrame() override;

private:
    bool _inverse = false;
};
