#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the first-frame, physics, per-frame and late steps of enabled components.
class StepScheduler {
public:
    /// For a component that was just enabled.
    void Add(Component& component) { _newcomers.push_back({component, component._switchCount, component._stepOrder}); }

    /// Those enabled up to here step in this frame; later ones wait for the next.
    void BeginFrame() { _starting = std::exchange(_newcomers, {}); }
    void RunFirstFrames();
    void RunPhysicsSteps() { Run(_physics, &Component::OnPhysicsStep); }
    void RunFrameSteps() { Run(_frame, &Component::OnFrame); }
    void RunLateSteps() { Run(_late, &Component::OnLateFrame); }

private:
    struct Entry {
        Ref<Component> component;
        uint32_t switchCount;
        int order;

        /// Null once it has been disabled, even if it is enabled again.
        Component* Current() const {
            Component* alive = component;
            return alive && alive->_switchCount == switchCount ? alive : nullptr;
        }
    };
    using List = std::vector<Entry>;

    static void RunFirstFrame(const Entry& entry);
    static void Run(List& list, void (Component::*step)());
    template <class Wanted>
    void Admit(List& list, Wanted wanted);

    List _newcomers, _starting, _physics, _frame, _late;
};

}  // namespace engine
