#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {

/// Stands in for the owner of a callback that captures only values and references that check themselves.
inline constexpr const Entity* NoOwner = nullptr;

/// A stored call that is bound to an owner: once the owner is destroyed it tests false and calling it does nothing,
/// as with an empty one. Written `{this, &Gate::Open}`, `{this, [this] { ... }}` or `{NoOwner, [name] { ... }}`; a
/// function or a lambda without captures converts by itself.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::convertible_to<void (*)(Args...)> F>
    Callback(F function) {
        void (*plain)(Args...) = function;
        _call = std::make_shared<Function>(plain);
        Identify(plain);
    }

    template <std::invocable<Args...> F>
        requires(!std::is_member_function_pointer_v<F>)
    Callback(const Entity* owner, F function) : _call(std::make_shared<Function>(std::move(function))) {
        if (owner) _owner = owner->Life();
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : _owner(Ref<Owner>(owner).Life()) {
        if (!owner) throw EmptyRefError();
        _call = std::make_shared<Function>([=](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
        Identify(method);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Ref<Owner>& owner, Method method) : Callback(&*owner, method) {}

    explicit operator bool() const { return _call && !_owner.HasDied(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // Held here, since the call may overwrite or destroy this callback.
        const auto call = _call;
        (*call)(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Entity& owner) const { return _owner == owner.Life(); }

    /// The same method of the same owner, the same function, or copies of one callback.
    bool operator==(const Callback& other) const {
        return _call == other._call ||
               (_identity != Identity{} && _identity == other._identity && _owner == other._owner);
    }

private:
    using Function = std::function<void(Args...)>;
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof pointer);
    }

    std::shared_ptr<Function> _call;
    LifeToken _owner;
    Identity _identity{};
};

}  // namespace engine
