#pragma once

#include <bit>

#include "engine/scene/Asset.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"

/// Lets content name a component or asset type: `REGISTER_TYPE(Menu::Window);` at namespace scope in its .cpp makes
/// it "Menu.Window".
#define REGISTER_TYPE(...)                                                  \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registeredType) = \
        ::engine::TypeInfo::Register(typeid(__VA_ARGS__), &::engine::TypeOf<__VA_ARGS__>)

#define ENGINE_UNIQUE_NAME(prefix) ENGINE_JOIN_EXPANDED(prefix, __COUNTER__)
#define ENGINE_JOIN_EXPANDED(a, b) ENGINE_JOIN(a, b)
#define ENGINE_JOIN(a, b) a##b

namespace engine {
namespace reflecting {

/// The entity itself, or its object, or the first component of that kind on its object.
Authored* Adapt(Authored* entity, const Kind& kind);

template <class T>
struct Referent {};
template <class T>
struct Referent<Ref<T>> : std::type_identity<T> {};
template <class T>
struct Referent<T*> : std::type_identity<std::remove_const_t<T>> {};

/// Nothing when the argument does not fit. An int serves as a float, and an int or a name as an enumerator.
template <class T>
std::optional<T> Convert(const Argument& argument) {
    if constexpr (requires { typename Referent<T>::type; }) {
        using Target = typename Referent<T>::type;
        const auto* entity = std::get_if<Ref<Authored>>(&argument);
        if (!entity) return std::nullopt;
        auto* target = dynamic_cast<Target*>(Adapt(*entity, Kind::Of<Target>()));
        return target || !*entity ? std::optional<T>(target) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const auto* name = std::get_if<std::string>(&argument)) return ParseEnum<T>(*name);
        }
        const auto* number = std::get_if<int>(&argument);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        if constexpr (std::is_same_v<T, float>) {
            if (const auto* number = std::get_if<int>(&argument)) return static_cast<float>(*number);
        }
        const auto* value =
            std::get_if<std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>(&argument);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
}

/// An operation that is a routine is started on its component; any other result is dropped.
template <class T, class F, class... Args>
void Call(T& target, F function, Args&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<F, T&, Args&...>, Routine>) {
        target.StartRoutine(std::invoke(function, target, args...));
    } else {
        static_cast<void>(std::invoke(function, target, args...));
    }
}

}  // namespace reflecting

/// What a type's `static void Reflect(engine::Type<T>& type)` fills in. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the fields, operations and order of a base class. A class with no `Reflect` of its own gets those
    /// of the base whose `Reflect` it inherits.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // A pointer to a member is its offset, and converting it to the derived class adds that of the base.
        const char T::*first = std::bit_cast<const char B::*>(ptrdiff_t{0});
        _info.Inherit(TypeOf<B>(), std::bit_cast<ptrdiff_t>(first));
        return *this;
    }

    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        _info.AddField({name, std::bit_cast<ptrdiff_t>(static_cast<Value T::*>(member)), &coding::Erased<Value>});
        return *this;
    }

    /// An operation for messages, bindings and action steps. It takes nothing, or one bool, int, float, text,
    /// enumerator, or `Ref` or pointer to a scene object, component or asset.
    template <class Result, class Owner, class... Parameter>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddOperation<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddOperation<Parameter...>(name, method);
    }
    /// The same for a function: `Method("Hide", +[](Gate& gate) { gate.Show(false); })`.
    template <class Result, class... Parameter>
    Type& Method(std::string_view name, Result (*function)(T&, Parameter...)) {
        return AddOperation<Parameter...>(name, function);
    }

    /// Components wake and step in rising order; the default is 0, and content can say otherwise with "$order".
    Type& Order(int order) {
        _info.order = order;
        return *this;
    }

private:
    template <class... Parameter, class F>
    Type& AddOperation(std::string_view name, F function) {
        static_assert(sizeof...(Parameter) <= 1, "A by-name operation takes at most one argument");
        auto call = [function](Authored& target, [[maybe_unused]] const Argument& argument) {
            return [&](auto... value) {
                if (!(value && ...)) return false;
                reflecting::Call(static_cast<T&>(target), function, *value...);
                return true;
            }(reflecting::Convert<std::decay_t<Parameter>>(argument)...);
        };
        _info.operations.insert(_info.operations.begin(), {name, sizeof...(Parameter) == 1, call});
        return *this;
    }

    TypeInfo& _info;
};

namespace reflecting {

template <class T, class Declarer>
void RunReflect(Type<T>& type, void (*reflect)(Type<Declarer>&)) {
    if constexpr (std::is_same_v<T, Declarer>) {
        reflect(type);
    } else {
        type.template Base<Declarer>();
    }
}

// An override changes the class in the member pointer's type, or makes the name inaccessible.
template <class T>
TypeInfo::Steps OverriddenSteps() {
    using Inherited = void (Component::*)();
    return {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};  // namespace reflecting
}  // namespace engine

template <class T>
TypeInfo Describe() {
    TypeInfo info(typeid(T));
    if constexpr (std::is_base_of_v<Authored, T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Authored>(new T()); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        info.steps = OverriddenSteps<T>();
    }
    if constexpr (requires { &T::Reflect; }) {
        Type<T> type(info);
        RunReflect(type, &T::Reflect);
    }
    return info;
}

}  // namespace reflecting

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = reflecting::Describe<T>();
    return info;
}

}  // namespace engine
