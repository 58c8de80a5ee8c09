#pragma once

#include "engine/scene/Component.h"

namespace Person {

/// Alerts a target to missed shots that land near its head, until this component is first disabled.
class Hearing : public engine::Component {
public:
    static void Reflect(engine::Type<Hearing>& type);

    void HandleShotHit(engine::Vector3 hitPoint);

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    float _soundRadius = 4;
};

}  // namespace Person
