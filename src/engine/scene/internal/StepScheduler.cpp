/*
 * Calls the steps of enabled components in step order. Entries pass from the newcomers to the
 * starting list at BeginFrame, get their first-frame step, and are then merged into the lists for
 * the steps their type has. Disabling a component outdates its entry, and enabling it again needs
 * a new one.
 */
#include "engine/scene/internal/StepScheduler.h"

#include "engine/scene/TypeInfo.h"

namespace engine {

void StepScheduler::RunFirstFrames() {
    std::ranges::stable_sort(_starting, {}, &Entry::order);
    for (const Entry& entry : _starting) RunFirstFrame(entry);
    // What those steps enabled is set up before it is drawn. The list grows meanwhile, hence the index and the copy.
    for (size_t i = 0; i < _newcomers.size(); ++i) RunFirstFrame(Entry(_newcomers[i]));

    Admit(_physics, &TypeInfo::Steps::physics);
    Admit(_frame, &TypeInfo::Steps::frame);
    Admit(_late, &TypeInfo::Steps::lateFrame);
    _starting.clear();
}

void StepScheduler::RunFirstFrame(const Entry& entry) {
    Component* component = entry.Current();
    // The flag is set before the call, so the step runs once per component, even if it throws or
    // the component is enabled again.
    if (!component || std::exchange(component->_hadFirstFrame, true)) return;
    Guarded(component, [&] { component->OnFirstFrame(); });
}

void StepScheduler::Run(List& list, void (Component::*step)()) {
    bool anyOutdated = false;
    for (const Entry& entry : list) {
        if (Component* component = entry.Current()) {
            Guarded(component, [&] { (component->*step)(); });
        } else {
            anyOutdated = true;
        }
    }
    // Erased after the loop, since erasing inside it would upset the iteration.
    if (anyOutdated) std::erase_if(list, [](const Entry& entry) { return !entry.Current(); });
}

template <class Wanted>
void StepScheduler::Admit(List& list, Wanted wanted) {
    const ptrdiff_t earlier = std::ssize(list);
    for (const Entry& entry : _starting) {
        if (entry.Current() && entry.component->Reflection().steps.*wanted) list.push_back(entry);
    }
    // Both halves are sorted already. Orders 0, 5 merged with 0, 3 give 0, 0, 3, 5, the earlier
    // entry first among equals.
    std::ranges::inplace_merge(list, list.begin() + earlier, {}, &Entry::order);
}

}  // namespace engine
