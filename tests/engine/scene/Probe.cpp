#include "Probe.h"

namespace {

std::string probeTrace;

}  // namespace

REGISTER_TYPE(Probe);

void Probe::Reflect(engine::Type<Probe>& type) {
    type.Method("Step", &Probe::Step)
        .Method(
            "Ping", +[](Probe& probe) { probe.Step("ping"); });
}

std::string Probe::TakeTrace() {
    return std::exchange(probeTrace, {});
}

void Probe::Note(const std::string& entry) {
    probeTrace += (probeTrace.empty() ? "" : " ") + entry;
}

void Probe::Step(const std::string& step) {
    const std::string entry = Object().Name().substr(0, Object().Name().find('(')) + "." + step;
    Note(entry);
    if (const auto hook = hooks.find(entry); hook != hooks.end()) hook->second(*this);
}
