#pragma once

#include "game/people/movement/PathRunner.h"

namespace Person {

/// Runs to where an object is when the run starts: a given one, or a person or prop drawn from those with a tag.
class SeekTarget : public PathRunner {
public:
    static void Reflect(engine::Type<SeekTarget>& type);

protected:
    void StartRunning() override;
    void OnPathEnded() override;

private:
    engine::Ref<engine::SceneObject> DrawTarget() const;

    engine::Ref<engine::SceneObject> _targetForSeeking;
    std::string _tagForSeeking;
    bool _seeksPerson = false;
    bool _seeksHitable = false;
    Mission::Action _onArrived;
    bool _deactivateOnArrival = true;
    bool _destroyOnArrival = false;
};

}  // namespace Person
