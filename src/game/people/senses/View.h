#pragma once

#include "game/level/events/Action.h"

namespace Person {

/// Lets a person watch others inside a cone of sight, and react once to each one seen dead.
class View : public engine::Component {
public:
    static void Reflect(engine::Type<View>& type);

    bool VerifySight(const engine::SceneObject& target) const;
    /// Whether the player can see this person, where that is asked for.
    bool IsVisible() const;

    void ReduceSightBy(float ammount) { _viewMaxDistance -= ammount; }
    void RemoveFromViewList(engine::SceneObject* toRemove);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Answers whether what was seen is a body.
    bool ReactTo(const engine::SceneObject& seen);

    /// Left empty, it is every other target. Those seen dead are taken off it.
    std::vector<engine::Ref<engine::SceneObject>> _viewList;
    float _fieldOfView = 90;
    float _headHeight = 1.6f;
    float _viewMaxDistance = 80;
    Mission::Action _onEnteredInSight;
    Mission::Action _onSawAssassination;
    bool _increaseAwarenessLevel = true;
    uint32_t _viewRayMask = 0;
    bool _executeOnlyWhenVisibleByPlayer = false;
    uint32_t _visibilityMask = 0;
};

}  // namespace Person
