#pragma once

#include <memory>

#include "engine/scene/Binding.h"
#include "game/level/events/EventManager.h"

namespace Mission {

/// One step of a script.
struct ActionElement {
    NESTED_ENUM(ActionType, ThrowEvent, SendMessage, CallMethod, Activate, Deactivate, AnimatorParam, Reparent,
                ActivateComponent, DeactivateComponent);
    NESTED_ENUM(ParamType, None, Bool, Int, Float, String, GenericObject);

    static void Reflect(engine::Type<ActionElement>& type);

    /// Acts now, on its target or else on the sender. A step that cannot be done logs an error.
    void Run(engine::SceneObject* sender) const;
    /// Runs the step, as it is now, after its delay of game time. Steps still waiting when the mission's scene is
    /// unloaded are dropped.
    void PerformAction(engine::SceneObject* sender) const;
    /// Throws when it names a component or an operation that does not exist, or has a parameter that does not parse.
    void Check() const;

    ActionType Type = ActionType::ThrowEvent;
    engine::Ref<engine::SceneObject> Target;
    float delay = 0;
    EventManager::Event Event;
    std::string messageName;
    std::string param;
    engine::Ref<engine::Authored> genericObjectParam;
    std::string componentName;
    ParamType _paramType = ParamType::None;
};

/// A scripted reaction: steps that each run on a later frame, after their own delay.
struct Action {
    static void Reflect(engine::Type<Action>& type);

    /// Performs every step, in order. Each step is read when it runs, so a target changed while it waits counts.
    void PerformAction(engine::SceneObject* sender) const;
    bool IsEmpty() const { return Actions.empty(); }

    std::vector<std::shared_ptr<ActionElement>> Actions;
};

/// Says when an editor shows a field of a step. The running game does not read it.
struct ActionAttribute {
    std::string cnName;
    std::string enumName;
    bool isShowWithEqual = false;
    std::vector<int> enumIndexs;
};

}  // namespace Mission

/// Checks each step as it is read, so that a misspelt script fails the content check instead of a mission.
template <>
struct engine::Codec<Mission::ActionElement> {
    static void Read(Mission::ActionElement& step, const Json& json, ContentReader& reader);
    static void Copy(Mission::ActionElement& to, const Mission::ActionElement& from, const Cloner& cloner);
};
