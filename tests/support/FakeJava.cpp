/*
 * Implements the scripted Java side. Class lookups and MakeObject hand out objects that share one
 * record of calls and one table of handlers, both kept in the FakeJava that made them.
 */
#include "support/FakeJava.h"

#include <algorithm>

namespace test {

class FakeJava::Object : public engine::JavaObject {
public:
    // Keeps a reference to its maker, so the object must not be used after that FakeJava is gone.
    Object(FakeJava& java, std::string name) : _java(java), _name(std::move(name)) {}

    engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs& args) override {
        // Recorded before the handler is looked up, so calls that nobody scripted appear as well.
        // Those return an empty value.
        _java.calls.push_back({_name, method, args});
        const auto handler = _java._handlers.find(method);
        return handler == _java._handlers.end() ? engine::JavaValue() : handler->second(args);
    }

private:
    FakeJava& _java;
    std::string _name;
};

void FakeJava::Return(const std::string& method, engine::JavaValue value) {
    // The handler keeps the value and returns a copy, so each call gets the same answer.
    Handle(method, [value = std::move(value)](const engine::JavaArgs&) { return value; });
}

std::vector<FakeJava::Call> FakeJava::CallsTo(const std::string& method) const {
    std::vector<Call> matching;
    std::ranges::copy_if(calls, std::back_inserter(matching), [&](const Call& call) { return call.method == method; });
    return matching;
}

engine::JavaHandle FakeJava::MakeObject(const std::string& name) {
    return std::make_shared<Object>(*this, name);
}

engine::JavaHandle FakeJava::FindClass(const std::string& name) {
    return missingClasses.contains(name) ? nullptr : MakeObject(name);
}

}  // namespace test
