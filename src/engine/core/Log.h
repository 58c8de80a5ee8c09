#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// `Error` is for what the code foresaw and handled; `Fault` is an exception that ended a callback.
enum class LogLevel { Info, Warning, Error, Fault };

namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

/// Lines go nowhere until a file, the terminal or a listener is attached.
void Write(LogLevel level, std::string_view text);
/// Starts the file anew and keeps the previous run's beside it. Throws when it cannot be opened.
void AttachFile(const std::string& path);
void AttachTerminal();
/// Answers a token for `RemoveListener`.
int AddListener(Listener listener);
void RemoveListener(int token);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace engine
