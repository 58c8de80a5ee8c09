#pragma once

#include "engine/scene/Component.h"

/// Poses its object like a clip's base, and its children like the clip's bullet slots.
class ClipgroundBulletConstrain : public engine::Component {
public:
    static void Reflect(engine::Type<ClipgroundBulletConstrain>& type);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> clipGround;
    std::vector<engine::Ref<engine::SceneObject>> bulletSlots;
};
