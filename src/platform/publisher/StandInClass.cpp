/*
 * Dispatches a call by method name: Invoke runs the body stored through Define, or else logs the
 * call with its arguments and returns an empty value.
 */
#include "platform/publisher/StandInClass.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::string JavaValueText(const engine::JavaValue& value) {
    const auto text = []<class T>(const T& held) -> std::string {
        // The lambda is compiled for each type the value can hold; these two are printed as a
        // placeholder and never reach fmt::format.
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, engine::JavaHandle>) {
            return "_";
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(text, value);
}

}  // namespace

engine::JavaValue StandInClass::Invoke(const std::string& method, const engine::JavaArgs& args) {
    if (const auto defined = _methods.find(method); defined != _methods.end()) return defined->second(JavaCall(args));
    std::vector<std::string> texts;
    for (const engine::JavaValue& argument : args) texts.push_back(JavaValueText(argument));
    engine::Log::Info("Publisher: {}.{}({})", _name, method, fmt::join(texts, ", "));
    return {};
}

void StandInClass::DefineConstant(const std::string& method, engine::JavaValue value) {
    Define(method, [value = std::move(value)](const JavaCall&) { return value; });
}

void StandInClass::DefineAnswer(const std::string& method, std::size_t receiverArgument, std::string message,
                                std::string answer) {
    // Captures copies, since the body can run long after this call. A receiver argument that is
    // missing or not text throws JavaError.
    Define(method, [=](const JavaCall& call) { Answer(call.Text(receiverArgument), message, answer); });
}

void StandInClass::Answer(const std::string& object, const std::string& message, const std::string& argument) {
    // With an empty receiver name nothing is posted.
    if (!object.empty()) engine::JavaBridge::Get().Post({object, message, argument});
}

}  // namespace platform
