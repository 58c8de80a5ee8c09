/*
 * Reads, copies and runs calls that content describes by target, method name and argument. Reading
 * settles who receives the method, so an unknown name fails there and running only has to match
 * the argument. A fault while running is logged for the receiver, and the other bindings in a list
 * still run.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

Argument PlainArgument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Integers are tested first, so 3 stays an int and 3.5 becomes a float.
    if (json.IsInteger()) return json.AsInt();
    if (json.IsNumber()) return json.AsFloat();
    return json.AsString();
}

// A scene object's components come before the object itself, and the first with the operation
// wins.
Authored& Receiver(Authored& target, const std::string& method) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (Component* component : object->Components()) {
            if (component->Reflection().HasOperation(method)) return *component;
        }
    }
    if (target.Reflection().HasOperation(method)) return target;
    throw ContentError(fmt::format("{} has no operation \"{}\"", target.Describe(), method));
}

}  // namespace

// The binding's own argument wins; the fallback serves only when none was set, which is index 0,
// the monostate.
void Binding::operator()(const Argument& fallback) const {
    Authored* receiver = target;
    if (!receiver) return;
    // Copies, since the call may rewrite the list that holds this binding.
    Guarded(receiver, [receiver, name = method, given = argument.index() == 0 ? fallback : argument] {
        if (!receiver->CallByName(name, given)) throw ContentError(fmt::format("\"{}\" takes another argument", name));
    });
}

void CallAll(std::vector<Binding> bindings, const Argument& fallback) {
    for (const Binding& binding : bindings) binding(fallback);
}

void Codec<Binding>::Read(Binding& binding, const Json& json, ContentReader& reader) {
    binding = {};
    // Null leaves an empty binding, which does nothing when run.
    if (json.IsNull()) return;
    for (const auto& [key, value] : json.Members()) {
        if (key == "target") {
            coding::ReadAt(key, binding.target, value, reader);
        } else if (key == "object") {
            coding::ReadAt(key, binding.argument.emplace<Ref<Authored>>(), value, reader);
        } else if (key == "argument") {
            binding.argument = PlainArgument(value);
        } else if (key != "method") {
            throw ContentError(fmt::format("a binding has no \"{}\"", key));
        }
    }
    if (!binding.target) throw ContentError("a binding needs a target");
    binding.method = json.At("method").AsString();
    // Waits until the loop is over, as it needs both target and method, whatever order the members
    // come in.
    binding.target = Receiver(*binding.target, binding.method);
}

void Codec<Binding>::Copy(Binding& to, const Binding& from, const Cloner& cloner) {
    to = from;
    to.target = coding::Counterpart(from.target, cloner);
    // Other kinds of argument stay as copied.
    if (auto* object = std::get_if<Ref<Authored>>(&to.argument)) *object = coding::Counterpart(*object, cloner);
}

}  // namespace engine
