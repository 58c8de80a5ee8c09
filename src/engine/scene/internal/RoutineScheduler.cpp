/*
 * Runs coroutines as tasks, each a stack of nested routines whose last entry is the one to resume.
 * Start and Resume run a task until BeginWait leaves a ticket in one of three queues; ResumeDue
 * later goes through a queue, resumes what is due and keeps the rest. Each resume raises
 * resumeCount, which outdates the tickets handed out before it. A task that runs out, throws or is
 * stopped ends in Stop, and Finish also wakes its waiters.
 */
#include "engine/scene/internal/RoutineScheduler.h"

#include "engine/scene/internal/WorldState.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine._frame || !owner.Object().IsActiveInHierarchy() || owner.IsDestroyed()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->stack.push_back(std::move(routine));
    std::erase_if(owner._startedRoutines, std::mem_fn(&RoutineHandle::IsDone));
    // Listed before the first run, which happens inside Start, so that code in the routine already
    // finds its handle with the owner.
    owner._startedRoutines.emplace_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(RoutineTask& task) {
    task.done = true;
    // A frame can't be destroyed while it runs. The flag is enough: Resume sees it once control is
    // back and frees the stack, innermost routine first.
    if (task.executing) return;
    // Taken out first, as a destructor in a frame may stop the task again.
    std::vector<Routine> stack = std::exchange(task.stack, {});
    while (!stack.empty()) stack.pop_back();
}

void RoutineScheduler::Finish(RoutineTask& task) {
    Stop(task);
    for (const RoutineTicket& waiter : std::exchange(task.waiters, {})) {
        // A waiter that was stopped, or that polling has resumed already, holds an outdated
        // ticket.
        if (IsCurrent(waiter)) Resume(waiter.task);
    }
}

void RoutineScheduler::ResumeDue(Queue& queue) {
    Queue waiting;
    // The queue is emptied first, so waits begun during this pass aren't visited by it. With A, B,
    // C queued and only B due, B waits anew and the queue ends as A, C, B.
    for (RoutineTicket& ticket : std::exchange(queue, {})) {
        if (!IsCurrent(ticket)) continue;
        if (IsDue(*ticket.task)) {
            Resume(ticket.task);
        } else {
            waiting.push_back(std::move(ticket));
        }
    }
    queue.insert(queue.begin(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
}

bool RoutineScheduler::IsCurrent(const RoutineTicket& ticket) {
    return !ticket.task->done && ticket.task->resumeCount == ticket.resumeCount;
}

bool RoutineScheduler::IsDue(RoutineTask& task) {
    const WorldClock& clock = State().clock;
    const Routine::Promise& promise = task.stack.back()._frame.promise();
    const Wait& wait = *promise.wait;
    if (wait.what == Wait::For::EndOfFrame || wait.what == Wait::For::PhysicsStep) return true;
    // Time, condition and plain frame waits last at least until the next frame, even a wait of 0
    // seconds.
    if (task.waitingSinceFrame == clock.frame) return false;
    // Due at once, so that RunToNextWait can drop the orphaned routine and go on with the one that
    // nested it.
    if (promise.self.HasDied()) return true;

    switch (wait.what) {
        case Wait::For::ScaledTime: return clock.now + WorldClock::Tolerance >= task.dueAt;
        case Wait::For::RealTime: return clock.realNow + WorldClock::Tolerance >= task.dueAt;
        case Wait::For::Started: return wait.started.IsDone();
        case Wait::For::Condition: break;
        default: return true;
    }
    bool holds = true;
    // Makes a Stop from inside the condition leave the frame alone, since the condition lives in
    // it.
    task.executing = true;
    try {
        holds = wait.condition();
    } catch (...) {
        ReportFault(task.owner);
        task.done = true;
    }
    task.executing = false;
    // A task that ended here counts as due, because it is Resume that then finishes it and wakes
    // its waiters.
    return holds || task.done;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    ++task->resumeCount;
    task->executing = true;
    bool waits = false;
    // `waits` stays false when the run throws, so a failed task is finished like one that ran out.
    Guarded(task->owner, [&] { waits = RunToNextWait(task); });
    task->executing = false;
    if (!waits || task->done) Finish(*task);
}

// Nested routines are resumed from this loop, so that a long chain of them takes no stack.
bool RoutineScheduler::RunToNextWait(const std::shared_ptr<RoutineTask>& task) {
    while (!task->done && !task->stack.empty()) {
        const auto frame = task->stack.back()._frame;
        Routine::Promise& promise = frame.promise();
        const bool orphaned = promise.self.HasDied();
        if (!orphaned) frame.resume();
        // Leaves the loop for good: a failure in a nested routine ends the whole task, outer
        // routines included.
        if (promise.failure) std::rethrow_exception(promise.failure);

        if (orphaned || frame.done()) {
            task->stack.pop_back();
        } else if (!task->done && BeginWait(task, *promise.wait)) {
            return true;
        }
    }
    return false;
}

// False when the routine can go on at once.
bool RoutineScheduler::BeginWait(const std::shared_ptr<RoutineTask>& task, Wait& wait) {
    const WorldClock& clock = State().clock;
    const RoutineTicket ticket{task, task->resumeCount};
    Queue* queue = &_frameWaits;
    switch (wait.what) {
        case Wait::For::Frame: break;
        case Wait::For::EndOfFrame: queue = &_endOfFrameWaits; break;
        case Wait::For::PhysicsStep: queue = &_physicsWaits; break;
        case Wait::For::ScaledTime: task->dueAt = clock.now + wait.seconds; break;
        case Wait::For::RealTime: task->dueAt = clock.realNow + wait.seconds; break;
        case Wait::For::Condition:
            if (wait.condition()) return false;
            break;
        case Wait::For::Nested:
            // Returning false makes the loop run the nested routine at once; without a frame, the
            // outer one just goes on.
            if (wait.nested._frame) task->stack.push_back(std::move(wait.nested));
            return false;
        case Wait::For::Started:
            if (wait.started.IsDone()) return false;
            // It is polled as well, since a routine that is stopped resumes nobody.
            wait.started._task->waiters.push_back(ticket);
            break;
    }
    task->waitingSinceFrame = clock.frame;
    queue->push_back(ticket);
    return true;
}

}  // namespace engine
