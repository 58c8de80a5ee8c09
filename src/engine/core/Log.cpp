/*
 * Sends each line first to the attached sinks and then to the listeners, in the order these were
 * added. All state sits in one Outputs object that is created on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <map>

namespace engine::Log {
namespace {

constexpr size_t MaxFileBytes = 8 << 20;

struct Outputs {
    spdlog::logger logger{"kelvora"};
    std::map<int, Listener> listeners;
    // Only counts up, so the token of a removed listener is not handed out again.
    int lastToken = 0;
};

Outputs& TheOutputs() {
    // Never destroyed, so that destructors of statics may still log.
    static auto* outputs = new Outputs;
    return *outputs;
}

void Attach(spdlog::sink_ptr sink) {
    sink->set_pattern("%H:%M:%S.%e %v");
    TheOutputs().logger.sinks().push_back(std::move(sink));
    // Write logs each line at info, so each is flushed at once.
    TheOutputs().logger.flush_on(spdlog::level::info);
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    static constexpr std::string_view Names[] = {"info", "warning", "error", "FAULT"};
    // The level travels in the text, as spdlog sees info for all four. Names must follow the order
    // of LogLevel.
    TheOutputs().logger.info("[{}] {}", Names[static_cast<int>(level)], text);
    for (const auto& [token, listener] : TheOutputs().listeners) listener(level, text);
}

void AttachFile(const std::string& path) {
    // One old file is kept. Passing 8 MiB rotates as well, and the kept file is then the earlier
    // part of this run.
    Attach(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MaxFileBytes, 1, true));
}

void AttachTerminal() {
    Attach(std::make_shared<spdlog::sinks::stderr_sink_mt>());
}

int AddListener(Listener listener) {
    Outputs& outputs = TheOutputs();
    outputs.listeners.emplace(++outputs.lastToken, std::move(listener));
    return outputs.lastToken;
}

void RemoveListener(int token) {
    TheOutputs().listeners.erase(token);
}

}  // namespace engine::Log
