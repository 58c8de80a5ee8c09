#pragma once

#include "engine/scene/Component.h"

/// Sets its object's scale again in every frame, whatever animates it.
class ForceScale : public engine::Component {
public:
    static void Reflect(engine::Type<ForceScale>& type);

protected:
    void OnLateFrame() override { Object().SetLocalScale(_scale); }

private:
    engine::Vector3 _scale;
};
