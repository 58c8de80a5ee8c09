#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// The kill-camera rigs for sniper rifles, and the slow motion of a kill that has no X-ray. On the application object.
class KillCamList : public engine::Component {
public:
    static void Reflect(engine::Type<KillCamList>& type);

    std::vector<engine::Ref<engine::SceneObject>> camList;
    /// The time scale over `normalTime` seconds of real time. It must end at 1.
    engine::Curve normalCurve;
    float normalTime = 0;
};
