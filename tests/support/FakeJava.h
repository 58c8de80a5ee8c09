#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/services/JavaBridge.h"

namespace test {

/// A Java side on which every class exists, every call is recorded, and a method returns what the test scripted.
/// Answer by message with Post.
class FakeJava : public engine::JavaBridge {
public:
    struct Call {
        std::string target;
        std::string method;
        engine::JavaArgs args;

        const std::string& Text(std::size_t index) const { return std::get<std::string>(args.at(index)); }
    };
    using Handler = std::function<engine::JavaValue(const engine::JavaArgs&)>;

    std::vector<Call> calls;
    std::set<std::string> missingClasses;

    /// Scripts the method of this name, on whatever class or object it is called.
    void Handle(const std::string& method, Handler handler) { _handlers[method] = std::move(handler); }
    void Return(const std::string& method, engine::JavaValue value);
    std::vector<Call> CallsTo(const std::string& method) const;
    engine::JavaHandle MakeObject(const std::string& name);

    engine::JavaHandle FindClass(const std::string& name) override;
    engine::JavaHandle CurrentActivity() override { return MakeObject("currentActivity"); }

private:
    class Object;

    std::map<std::string, Handler> _handlers;
};

}  // namespace test
