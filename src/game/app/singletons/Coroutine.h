#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace Framework {

/// A running routine with a typed result. The routine hands its result over with `AWAIT(yield(value));`, and is not
/// resumed after that.
template <class T>
class Coroutine : public engine::Entity {
public:
    using Yield = std::function<engine::Wait(T value)>;
    using Body = std::function<engine::Routine(Yield yield)>;

    class Cancelled : public std::runtime_error {
    public:
        Cancelled() : std::runtime_error("The routine was cancelled") {}
    };

    /// Runs the routine to its first wait.
    Coroutine(engine::Component& owner, const Body& body) {
        _internalCoroutine = owner.StartRoutine(Run(body([this](T value) {
            Deliver(std::move(value));
            return engine::Until([] { return false; });
        })));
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

    /// Nothing once it has failed or been cancelled, and nothing once it has its result, which it keeps. A routine
    /// that ended without a result counts as cancelled from then on.
    void Cancel() {
        if (_exception || _value) return;
        _cancelled = true;
        if (!_finished) return Finish(std::make_exception_ptr(Cancelled()));
        _exception = std::make_exception_ptr(Cancelled());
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

    void Deliver(T value) {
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
