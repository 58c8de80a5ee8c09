#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Menu {

/// The say that screens have in going back: `control.CanGoBack().Add(this, &Arsenal::CheckCanGoBack)`. All are
/// asked, and only the last one added decides.
class BackVeto {
public:
    template <class Owner>
    void Add(Owner* owner, bool (Owner::*check)()) {
        _checks.push_back({owner, [=] { return (owner->*check)(); }});
    }
    /// Replaces all others.
    template <class Owner>
    void Set(Owner* owner, bool (Owner::*check)()) {
        Clear();
        Add(owner, check);
    }
    /// For the length of a tutorial, say: `CanGoBackOverride().Refuse(this)`.
    void Refuse(const engine::Entity* owner) {
        _checks.push_back({owner, [] { return false; }});
    }
    void Remove(const engine::Entity* owner);
    void Clear() { _checks.clear(); }

    bool IsSet() const;
    /// True when none is set.
    bool Allows() const;

private:
    struct Check {
        engine::Ref<const engine::Entity> owner;
        std::function<bool()> allows;
    };

    std::vector<Check> _checks;
};

}  // namespace Menu
