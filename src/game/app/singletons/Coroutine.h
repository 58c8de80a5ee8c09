#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace Framework {

/// A running routine with a typed result. The routine is given a callback through which it yields that result, and
/// is not resumed after it has.
template <class T>
class Coroutine : public engine::Entity {
public:
    using Body = std::function<engine::Routine(engine::Callback<T> yield)>;

    class Cancelled : public std::runtime_error {
    public:
        Cancelled() : std::runtime_error("The routine was cancelled") {}
    };

    /// Runs the routine to its first wait.
    Coroutine(engine::Component& owner, const Body& body) {
        _internalCoroutine = owner.StartRoutine(Run(body({this, &Coroutine::Yield})));
        if (_finished) _internalCoroutine.Stop();
    }
    ~Coroutine() override {
        Retire();
        _internalCoroutine.Stop();
    }

    /// Raised once, when it yields, ends, fails or is cancelled.
    engine::Event<> Finished;

    bool HasValue() const { return _value.has_value(); }
    /// Throws what ended the routine, or std::logic_error while there is no result.
    const T& Value() const {
        if (_exception) std::rethrow_exception(_exception);
        if (!_value) throw std::logic_error("The routine has no result");
        return *_value;
    }
    engine::RoutineHandle InternalCoroutine() const { return _internalCoroutine; }
    explicit operator engine::RoutineHandle() const { return InternalCoroutine(); }
    explicit operator const T&() const { return Value(); }
    bool IsDone() const { return _finished; }
    bool IsCancelled() const { return _cancelled; }

    /// Does nothing once it has finished.
    void Cancel() {
        if (_finished) return;
        _cancelled = true;
        Finish(std::make_exception_ptr(Cancelled()));
    }

private:
    /// The engine logs a failure and unwinds the routine, so only a destructor gets to see it.
    struct FailureWatch {
        engine::Ref<Coroutine> watched;

        ~FailureWatch() {
            if (watched) watched->Finish(std::make_exception_ptr(std::runtime_error("The routine failed")));
        }
    };

    engine::Routine Run(engine::Routine wrapped) {
        const FailureWatch watch{this};
        AWAIT(std::move(wrapped));
        Finish(nullptr);
    }

    void Yield(T value) {
        if (!_finished) _value = std::move(value);
        Finish(nullptr);
    }

    void Finish(std::exception_ptr exception) {
        if (std::exchange(_finished, true)) return;
        _exception = exception;
        _internalCoroutine.Stop();
        std::exchange(Finished, {})();
    }

    engine::RoutineHandle _internalCoroutine;
    std::optional<T> _value;
    std::exception_ptr _exception;
    bool _finished = false;
    bool _cancelled = false;
};

namespace CoroutineExtensions {

template <class T>
std::shared_ptr<Coroutine<T>> StartCoroutine(engine::Component& owner, const typename Coroutine<T>::Body& body) {
    return std::make_shared<Coroutine<T>>(owner, body);
}

}  // namespace CoroutineExtensions
}  // namespace Framework
