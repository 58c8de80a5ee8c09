/*
 * Calls operations by name, destroys entities now or later, and logs faults.
 */
#include "engine/scene/Authored.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

bool Authored::CallByName(std::string_view operation, const Argument& argument) {
    // Operations that take an argument get the first chance. One that refuses it does not end the
    // search, and the second pass tries those without a parameter.
    for (const bool withArgument : {true, false}) {
        for (const TypeInfo::Operation& candidate : _type->operations) {
            if (candidate.takesArgument != withArgument || candidate.name != operation) continue;
            if (candidate.call(*this, argument)) return true;
        }
    }
    return false;
}

void Destroy(Authored* entity, float afterSeconds) {
    if (!entity) return;
    if (afterSeconds <= 0) return State().ownership.DestroyAtFrameEnd(*entity);
    // The timer calls Destroy again without a delay, so the entity still goes at a frame's end.
    State().timedDestructions.Add(*entity, {}, afterSeconds, 0, {entity, [entity] { Destroy(entity); }});
}

void DestroyNow(Authored* entity) {
    if (entity) State().ownership.Destroy(*entity);
}

void ReportFault(const Authored* culprit) {
    std::string reason = "an unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this must run inside a
        // handler; otherwise the program terminates.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Write(LogLevel::Fault, culprit ? culprit->Describe() + ": " + reason : reason);
}

}  // namespace engine
