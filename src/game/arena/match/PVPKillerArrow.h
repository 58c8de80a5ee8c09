#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class PVPKiller;

/// An arrow near the screen centre that points towards the opponent carrying the direction marker.
class PVPKillerArrow : public engine::Component {
public:
    static void Reflect(engine::Type<PVPKillerArrow>& type);

    void Show(PVPKiller* pk);
    void Hide() { Object().SetActive(false); }

protected:
    void OnFrame() override;

private:
    engine::Ref<PVPKiller> _pvpKiller;
    engine::Vector2 origin{0};
    /// The radius of the arrow's circle, and the dead zone around the centre in pixels.
    float dis = 20;
    engine::Ref<engine::SceneObject> arrow;
};
