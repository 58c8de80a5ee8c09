/*
 * Runs scripted steps against scene objects. Reading a step from content fills its fields and then
 * calls Check, which throws on names or parameters that cannot work. In play, PerformAction hands
 * steps to the delayed-work service through ScheduleStep, and the service later calls Run, which
 * picks the target and passes it to ActOn. The helpers report trouble by throwing: Check lets that
 * out to its caller, while Run catches and logs it. Check and CallMethod share HasFittingOperation
 * and ArgumentOf, so both judge a step by the same rules.
 */
#include "game/level/events/Action.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "game/app/time/BackgroundWorker.h"

namespace Mission {
namespace {

using engine::Ref;
using engine::SceneObject;
using ActionType = ActionElement::ActionType;
using ParamType = ActionElement::ParamType;

// Turns the authored text into the kind of value _paramType names; None gives an empty argument.
// Check also calls this just to find out whether the text parses.
engine::Argument ArgumentOf(const ActionElement& step) {
    switch (step._paramType) {
        case ParamType::Bool: return engine::ParseBool(step.param);
        case ParamType::Int: return engine::ParseInt(step.param);
        case ParamType::Float: return engine::ParseFloat(step.param);
        case ParamType::String: return step.param;
        case ParamType::GenericObject: return step.genericObjectParam;
        default: return {};
    }
}

// Compares the name and whether an argument is taken at all, not the argument's type. A Bool step
// fits an operation that takes an int here, and it is then up to CallByName to refuse it.
bool HasFittingOperation(const engine::TypeInfo& type, const ActionElement& step) {
    return std::ranges::any_of(type.operations, [&](const engine::TypeInfo::Operation& operation) {
        return operation.name == step.messageName && operation.takesArgument == (step._paramType != ParamType::None);
    });
}

std::runtime_error NoSuchOperation(const ActionElement& step) {
    return std::runtime_error(fmt::format("{} has no operation \"{}\" with parameter type {}", step.componentName,
                                          step.messageName, step._paramType));
}

engine::Component& NamedComponent(const ActionElement& step, const SceneObject& target) {
    const Ref<engine::Component> component = target.GetComponent(step.componentName);
    if (!component) throw std::runtime_error(fmt::format("\"{}\" has no {}", target.Name(), step.componentName));
    return *component;
}

void CallMethod(const ActionElement& step, SceneObject& target) {
    engine::Component& component = NamedComponent(step, target);
    // The fit is tested first, so the parameter is not parsed and nothing is called when the
    // operation does not exist in that form.
    if (!HasFittingOperation(component.Reflection(), step) ||
        !component.CallByName(step.messageName, ArgumentOf(step))) {
        throw NoSuchOperation(step);
    }
}

void SetAnimatorParam(const ActionElement& step, SceneObject& target) {
    Ref<engine::Animator> animator = target.GetComponent<engine::Animator>();
    // The object's own animator wins over one further down. Having neither is not an error, so the
    // step then does nothing.
    if (!animator) animator = target.GetComponentInChildren<engine::Animator>();
    if (!animator) return;
    switch (step._paramType) {
        case ParamType::None: return animator->SetTrigger(step.messageName);
        case ParamType::Bool: return animator->SetBool(step.messageName, engine::ParseBool(step.param));
        case ParamType::Int: return animator->SetInt(step.messageName, engine::ParseInt(step.param));
        case ParamType::Float: return animator->SetFloat(step.messageName, engine::ParseFloat(step.param));
        default: return;
    }
}

// An empty reference is a valid request and gives null, which detaches the target from its parent.
// A reference to something other than a scene object must throw, or it would be mistaken for that
// request.
SceneObject* NewParentOf(const ActionElement& step) {
    SceneObject* parent = step.genericObjectParam.As<SceneObject>();
    if (step.genericObjectParam && !parent) throw std::runtime_error("the new parent is not a scene object");
    return parent;
}

void ActOn(const ActionElement& step, SceneObject& target) {
    switch (step.Type) {
        case ActionType::SendMessage:
            // An empty param sends the message without an argument; otherwise the raw text is
            // sent, whatever _paramType says.
            target.SendMessage(step.messageName, step.param.empty() ? engine::Argument() : step.param);
            return;
        case ActionType::CallMethod: return CallMethod(step, target);
        case ActionType::Activate: return target.SetActive(true);
        case ActionType::Deactivate: return target.SetActive(false);
        case ActionType::AnimatorParam: return SetAnimatorParam(step, target);
        case ActionType::Reparent: return target.SetParent(NewParentOf(step));
        case ActionType::ActivateComponent:
        case ActionType::DeactivateComponent:
            // Unlike CallMethod, a target without the component is passed over without an error.
            if (const auto component = target.GetComponent(step.componentName)) {
                component->SetEnabled(step.Type == ActionType::ActivateComponent);
            }
            return;
        default: return;
    }
}

/// The types that a step's component may turn out to be; without a target, that is only known when it runs.
std::vector<const engine::TypeInfo*> CandidateTypes(const ActionElement& step) {
    // With a target the answer is the single type found on it, and a target that lacks the
    // component throws.
    if (step.Target) return {&NamedComponent(step, *step.Target).Reflection()};
    std::vector<const engine::TypeInfo*> types = engine::TypeInfo::Registered();
    std::erase_if(types, [&](const engine::TypeInfo* type) { return !type->IsNamed(step.componentName); });
    if (types.empty()) throw std::runtime_error(fmt::format("there is no component type \"{}\"", step.componentName));
    return types;
}

/// The step is read when it runs, so that a spawner can point it at what it spawned last.
void ScheduleStep(std::shared_ptr<const ActionElement> step, SceneObject* sender) {
    // The delayed-work service outlives scenes; tying the step to the mission's bus drops it if it is still waiting
    // when that mission ends, so that a late win or fail cannot reach a retried or later mission.
    const Ref<EventManager> bus = EventManager::Instance();
    // Without the service the step is dropped, not run at once.
    const auto worker = BackgroundWorker::Instance();
    if (!worker) return;
    // The delay is the one field read now, so changing it while the step waits has no effect. It
    // is also copied out before the call below because that moves step away, and the order in
    // which arguments are evaluated is not fixed.
    const float delay = step->delay;
    worker->Play(delay, {bus ? bus.Get() : engine::NoOwner,
                         [step = std::move(step), performer = Ref<SceneObject>(sender)] { step->Run(performer); }});
}

}  // namespace

void ActionElement::Reflect(engine::Type<ActionElement>& type) {
    type.Field("Type", &ActionElement::Type)
        .Field("Target", &ActionElement::Target)
        .Field("delay", &ActionElement::delay);
    type.Field("Event", &ActionElement::Event).Field("messageName", &ActionElement::messageName);
    type.Field("param", &ActionElement::param).Field("genericObjectParam", &ActionElement::genericObjectParam);
    type.Field("componentName", &ActionElement::componentName).Field("_paramType", &ActionElement::_paramType);
}

// A thrown event needs no target, so it goes out before one is looked for, and outside the try
// block. Other steps fall back on the sender and do nothing if that is null too. A failure in
// ActOn is logged and goes no further, so one bad step does not upset whoever ran it.
void ActionElement::Run(SceneObject* sender) const {
    if (Type == ActionType::ThrowEvent) return EventManager::ThrowEvent(Event);
    SceneObject* target = Target ? Target.Get() : sender;
    if (!target) return;
    try {
        ActOn(*this, *target);
    } catch (const std::exception& error) {
        engine::Log::Error("Sender: {} Target: {} {}", sender ? sender->Name() : "", target->Name(), error.what());
    }
}

void ActionElement::Check() const {
    switch (Type) {
        case ActionType::SendMessage:
            // The receivers are not known until the message is sent, so it is enough that some
            // registered type has the operation.
            if (std::ranges::none_of(engine::TypeInfo::Registered(),
                                     [this](auto* type) { return type->HasOperation(messageName); })) {
                throw std::runtime_error(fmt::format("no component receives \"{}\"", messageName));
            }
            break;
        case ActionType::CallMethod:
            // Without a target, one fitting type among the candidates is enough; the component met
            // at run time may still turn out not to fit, which CallMethod then reports.
            if (std::ranges::none_of(CandidateTypes(*this),
                                     [this](auto* type) { return HasFittingOperation(*type, *this); })) {
                throw NoSuchOperation(*this);
            }
            break;
        // Called only for the exception it may throw; the parent is not needed here.
        case ActionType::Reparent: NewParentOf(*this); break;
        case ActionType::ActivateComponent:
        case ActionType::DeactivateComponent: CandidateTypes(*this); break;
        default: break;
    }
    // Done for every step type, so a param that does not parse as its _paramType fails even on a
    // step such as Activate that never uses it.
    ArgumentOf(*this);
}

void Action::Reflect(engine::Type<Action>& type) {
    type.Field("Actions", &Action::Actions);
}

void ActionElement::PerformAction(SceneObject* sender) const {
    // Nothing keeps a step that no list holds alive while it waits, so it waits as it is now.
    ScheduleStep(std::make_shared<const ActionElement>(*this), sender);
}

// All delays count from this call, not from the step before: steps with delays 1 and 3 are due
// after 1 and 3, not 1 and 4. The waiting work shares ownership of each step, so the step outlives
// this list if need be. Null entries are skipped.
void Action::PerformAction(SceneObject* sender) const {
    for (const std::shared_ptr<ActionElement>& step : Actions) {
        if (step) ScheduleStep(step, sender);
    }
}

}  // namespace Mission

void engine::Codec<Mission::ActionElement>::Read(Mission::ActionElement& step, const Json& json,
                                                 ContentReader& reader) {
    // The fields must be filled before Check, which looks at several of them together.
    coding::ReadFields(&step, TypeOf<Mission::ActionElement>(), json, reader);
    step.Check();
}

void engine::Codec<Mission::ActionElement>::Copy(Mission::ActionElement& to, const Mission::ActionElement& from,
                                                 const Cloner& cloner) {
    // Copies the fields without running Check again.
    coding::CopyFields(&to, &from, TypeOf<Mission::ActionElement>(), cloner);
}
