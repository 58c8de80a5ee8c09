/*
 * Gathers the steps of all probes in one string and runs the hook whose key equals the entry just
 * written.
 */
#include "Probe.h"

#include "support/ProcessState.h"

namespace {

std::string probeTrace;
// A hook of one test captures what that test owned.
[[maybe_unused]] const bool restored =
    test::RestoreAfterEveryTest(Probe::hooks) && test::RestoreAfterEveryTest(probeTrace);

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
    // "A(Clone)" becomes "A". A name without a parenthesis stays whole, since substr takes npos as
    // its length.
    const std::string entry = Object().Name().substr(0, Object().Name().find('(')) + "." + step;
    Note(entry);
    // The hook runs after the entry is written, so whatever it causes appears later in the trace.
    if (const auto hook = hooks.find(entry); hook != hooks.end()) hook->second(*this);
}
