#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

/// On a trigger under the water's surface, deeper than anything that falls in is tall: whatever falls in and comes this
/// deep is out of sight, and stays where it is rather than sinking for ever.
class DeepWater : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};
