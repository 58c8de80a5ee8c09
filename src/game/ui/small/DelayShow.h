#pragma once

#include "engine/scene/Component.h"

/// When enabled, hides an object and shows it after some real time.
class DelayShow : public engine::Component {
public:
    static void Reflect(engine::Type<DelayShow>& type);

    engine::Ref<engine::SceneObject> obj;
    float DelayTime = 0;

protected:
    void OnEnable() override { StartRoutine(HideThenShow()); }

private:
    engine::Routine HideThenShow();
};
