#pragma once

#include <map>

#include "engine/physics/ContactListener.h"
#include "engine/physics/internal/CollisionRules.h"

namespace engine {

/// Turns what touched during a step into calls of the contact listeners.
class ContactReporter {
public:
    /// Takes in what touches now: after each of the simulation's own steps, so that a touch that is over before the
    /// last of them is told too.
    void Gather(btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& foreseen);
    /// Tells what was gathered since the last report.
    void Report();

private:
    struct Side {
        Ref<Collider> collider;
        /// Empty where the collider has no rigid body, or has it on its own object.
        Ref<SceneObject> bodyObject;
    };
    struct Touch {
        Side first;
        Side second;
        bool isTrigger = false;
        Vector3 point;
        /// Points from the second collider to the first.
        Vector3 normal;
    };
    /// By the colliders' instance ids, which also fixes the order of the calls.
    using Touches = std::map<std::pair<int, int>, Touch>;

    static Touches Collect(btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& foreseen);
    static void TellTouch(const Touch& touch, const Side& side, const Side& other, float normalSign, bool begins);
    static void TellExit(const Side& side, const Side& other);
    template <class Call>
    static void TellListeners(const Side& side, Call call);

    Touches _touches;
    Touches _gathered;
};

}  // namespace engine
