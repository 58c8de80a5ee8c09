#pragma once

#include <functional>
#include <map>

#include "engine/services/JavaBridge.h"

namespace platform {

/// The arguments of one call from the game. Reading one as the wrong type is a Java exception.
class JavaCall {
public:
    explicit JavaCall(const engine::JavaArgs& args) : _args(args) {}

    template <class T>
    const T& Get(std::size_t index) const {
        const T* value = index < _args.size() ? std::get_if<T>(&_args[index]) : nullptr;
        if (!value) throw engine::JavaError("argument " + std::to_string(index + 1) + " is missing or of another type");
        return *value;
    }
    const std::string& Text(std::size_t index) const { return Get<std::string>(index); }
    const engine::JavaArgs& All() const { return _args; }

private:
    const engine::JavaArgs& _args;
};

/// Stands in for one Java class. A method that it does not define is written to the log, which is the offline
/// publisher's whole record of events, and returns nothing.
class StandInClass : public engine::JavaObject {
public:
    explicit StandInClass(std::string name) : _name(std::move(name)) {}

    engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs& args) override;

protected:
    /// `body` takes a JavaCall, and may return a value.
    template <class Body>
    void Define(const std::string& method, Body body) {
        _methods[method] = [body](const JavaCall& call) -> engine::JavaValue {
            if constexpr (std::is_void_v<decltype(body(call))>) {
                body(call);
                return {};
            } else {
                return body(call);
            }
        };
    }
    void DefineConstant(const std::string& method, engine::JavaValue value);
    /// A method that always answers alike, to the object named by one of its arguments.
    void DefineAnswer(const std::string& method, std::size_t receiverArgument, std::string message, std::string answer);

    static void Answer(const std::string& object, const std::string& message, const std::string& argument);

private:
    std::string _name;
    std::map<std::string, std::function<engine::JavaValue(const JavaCall&)>> _methods;
};

}  // namespace platform
