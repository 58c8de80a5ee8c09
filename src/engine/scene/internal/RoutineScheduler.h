#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// One wait of one routine. It is outdated once the routine has been resumed by other means.
struct RoutineTicket {
    std::shared_ptr<RoutineTask> task;
    uint64_t resumeCount;
};

struct RoutineTask {
    Ref<Component> owner;
    /// The started routine, then those nested in it.
    std::vector<Routine> stack;
    std::vector<RoutineTicket> waiters;
    uint64_t resumeCount = 0;
    double dueAt = 0;
    int waitingSinceFrame = 0;
    bool executing = false;
    bool done = false;
};

/// Resumes routines when their waits end, in the order they began to wait.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineTask& task);
    /// Ends a task and resumes, inside the call, the routines that wait for it.
    void Finish(RoutineTask& task);

    void ResumeFrameWaits() { ResumeDue(_frameWaits); }
    void ResumePhysicsWaits() { ResumeDue(_physicsWaits); }
    void ResumeEndOfFrameWaits() { ResumeDue(_endOfFrameWaits); }

private:
    using Queue = std::vector<RoutineTicket>;

    void ResumeDue(Queue& queue);
    static bool IsCurrent(const RoutineTicket& ticket);
    static bool IsDue(RoutineTask& task);
    void Resume(const std::shared_ptr<RoutineTask>& task);
    bool RunToNextWait(const std::shared_ptr<RoutineTask>& task);
    bool BeginWait(const std::shared_ptr<RoutineTask>& task, Wait& wait);

    Queue _frameWaits, _physicsWaits, _endOfFrameWaits;
};

}  // namespace engine
