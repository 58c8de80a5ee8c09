#pragma once

#include <list>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/scene/Authored.h"

namespace engine {

/// Calls that wait for scaled time and end only with their owner.
class DelayedCalls {
public:
    void Add(Authored& owner, std::string name, float seconds, float repeatSeconds, Callback<> callback);
    bool Contains(const Authored& owner, std::string_view name) const;
    /// Without a name, all of the owner's calls.
    void Cancel(const Authored& owner, std::optional<std::string_view> name);
    void RunDue();

private:
    struct Call {
        Ref<Authored> owner;
        std::string name;
        double dueAt;
        float repeatSeconds;
        int addedInFrame;
        Callback<> callback;
    };

    std::list<Call> _calls;
};

}  // namespace engine
