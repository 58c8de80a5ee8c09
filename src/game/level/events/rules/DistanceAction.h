#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/level/events/Action.h"

/// Acts once, when its distance from an object, by default the player, crosses a threshold.
class DistanceAction : public engine::Component {
public:
    NESTED_ENUM(DistanceCompare, Greater, Less);
    static void Reflect(engine::Type<DistanceAction>& type);

    bool CompareDistance(float currentDistance) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _target;
    Utils::Range _distance;
    bool _planar = false;
    Mission::Action _action;
    DistanceCompare _executeWhen = DistanceCompare::Greater;
    float _chosenDistance = 0;
    bool _executed = false;
};
