#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class JavaObject;
using JavaHandle = std::shared_ptr<JavaObject>;
using JavaMap = std::map<std::string, std::string>;
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::vector<std::uint8_t>, JavaMap, JavaHandle>;
using JavaArgs = std::vector<JavaValue>;

/// An exception from the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Anything with methods called by name across the bridge: a Java object, a Java class (its static methods), or a
/// proxy that the game implements for Java to call.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;

    /// `account->Call<std::string>("getNickName")`. No result reads as false, 0, an empty text or null; a result of
    /// another type throws JavaError.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args&&... args) {
        [[maybe_unused]] JavaValue result = Invoke(method, JavaArgs{JavaValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<Result>) {
            if (std::holds_alternative<std::monostate>(result)) return Result();
            if (auto* value = std::get_if<Result>(&result)) return std::move(*value);
            throw JavaError(method + " returned a value of another type");
        }
    }
};

/// An answer from the Java side: `method(argument)` for the scene objects named `object`.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string argument;
};

/// The way to the Java side of an Android device. This form has no Java side behind it.
class JavaBridge : public Service<JavaBridge> {
public:
    /// Null when there is no such class.
    virtual JavaHandle FindClass(const std::string& /*name*/) { return nullptr; }
    virtual JavaHandle CurrentActivity() { return nullptr; }

    /// Queues an answer, to be delivered between frames.
    void Post(JavaMessage message) { _messages.push_back(std::move(message)); }
    /// Once a frame: lets the Java side work, and hands over its queued answers in order.
    std::vector<JavaMessage> Poll() {
        Work();
        return std::exchange(_messages, {});
    }

protected:
    virtual void Work() {}

private:
    std::vector<JavaMessage> _messages;
};

}  // namespace engine
