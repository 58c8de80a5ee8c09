#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Entity.h"

namespace engine {

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("an empty reference was used") {}
};

/// Points at an entity, or at an interface of one, across frames. It turns empty when the entity is destroyed, and
/// `->` or `*` on an empty one throws. It converts to and from `T*`; `T` may be incomplete where it is only stored.
/// The entity counts the references that point at it (`Entity::ReferenceCount`), so that what nothing refers to can
/// be found.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) noexcept : _target(other._target), _life(other._life) { Hold(); }
    Ref& operator=(const Ref& other) noexcept {
        if (this == &other) return *this;
        if (_life != other._life) {
            Release();
            _life = other._life;
            Hold();
        }
        _target = other._target;
        return *this;
    }
    ~Ref() { Release(); }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, U>) {
            _life = static_cast<const Entity*>(target)->Life();
        } else {
            _life = dynamic_cast<const Entity&>(*target).Life();
        }
        Hold();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {
        Hold();
    }

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) throw EmptyRefError();
        return _target;
    }

    /// Empty when the entity is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    LifeToken Life() const { return _life; }

private:
    void Hold() const {
        if (_life.IsAlive()) ++_life.cell->references;
    }
    void Release() const {
        if (_life.IsAlive()) --_life.cell->references;
    }

    T* _target = nullptr;
    LifeToken _life;
};

}  // namespace engine

// Lets the range algorithms compare references with pointers: std::ranges::find(people, this).
template <class T, class U, template <class> class A, template <class> class B>
struct std::basic_common_reference<engine::Ref<T>, U*, A, B> : std::common_type<T*, U*> {};
template <class T, class U, template <class> class A, template <class> class B>
struct std::basic_common_reference<U*, engine::Ref<T>, A, B> : std::common_type<T*, U*> {};
