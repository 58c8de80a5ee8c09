#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Entity.h"

/// The one way for a routine to wait: `AWAIT(engine::Seconds(2));`. It takes the waits below, another `Routine` (run
/// as a part of this one), a `RoutineHandle`, a scene load, or anything with `IsDone()`, also behind a pointer.
/// The operand is named first because g++ 12 destroys some temporaries of a `co_await` twice.
#define AWAIT(...)                                              \
    do {                                                        \
        ::engine::Wait awaited = ::engine::ToWait(__VA_ARGS__); \
        co_await awaited;                                       \
    } while (false)

namespace engine {

struct Wait;
struct RoutineTask;

/// A procedure that spans frames. It does nothing until a component starts it or another routine awaits it. It takes
/// its parameters by value, and is a member of an entity or a plain function. A member routine ends with its entity.
class [[nodiscard]] Routine {
public:
    struct Promise {
        Promise() = default;
        /// Is given a member routine's object first. g++ 12 garbles that argument's type, but not its address's.
        template <class First, class... Rest>
        explicit Promise(First&& first, Rest&&...) {
            using Self = std::remove_cvref_t<std::remove_cvref_t<std::remove_pointer_t<decltype(&first)>>>;
            if constexpr (std::is_base_of_v<Entity, Self>) self = static_cast<const Entity*>(&first)->Life();
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait& next) {
            wait = &next;
            return {};
        }
        void await_transform(Wait&&) = delete;

        LifeToken self;
        Wait* wait = nullptr;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<Promise> frame) : _frame(frame) {}

    std::coroutine_handle<Promise> _frame;
};

/// A started routine. Copies refer to the same one; a default one counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}

    /// It has returned, failed or been stopped.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// From inside the routine itself, it goes on to its next wait. Routines that it started go on.
    void Stop() const;

private:
    friend class RoutineScheduler;
    std::shared_ptr<RoutineTask> _task;
};

struct Wait {
    enum class For { Frame, EndOfFrame, PhysicsStep, ScaledTime, RealTime, Condition, Nested, Started };

    For what = For::Frame;
    double seconds = 0;
    std::function<bool()> condition;
    Routine nested;
    RoutineHandle started;
};

Wait NextFrame();
/// After this frame is drawn; from there, after the next one.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Scaled time, which stands still at time scale 0. Zero seconds still wait for a later frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once, then every frame.
Wait Until(std::function<bool()> condition);

Wait ToWait(Wait wait);
Wait ToWait(Routine nested);
Wait ToWait(RoutineHandle started);

template <class Operation>
    requires(!std::is_base_of_v<RoutineHandle, Operation>) && requires(Operation operation) { operation.IsDone(); }
Wait ToWait(Operation operation) {
    return Until([operation] { return operation.IsDone(); });
}
template <class Pointer>
    requires requires(Pointer operation) { operation->IsDone(); }
Wait ToWait(Pointer operation) {
    return Until([operation] { return !operation || operation->IsDone(); });
}

template <class T>
inline constexpr bool OutlivesItsCall = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

}  // namespace engine

template <>
struct std::coroutine_traits<engine::Routine> {
    using promise_type = engine::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(engine::OutlivesItsCall<First> ||
                      std::is_convertible_v<std::add_pointer_t<First>, const engine::Entity*>,
                  "A routine is a member of an entity or a plain function, never a lambda, and takes values");
    static_assert((engine::OutlivesItsCall<Rest> && ...), "A routine takes its parameters by value");
    using promise_type = engine::Routine::Promise;
};
