/*
 * Turns Bullet's contact points into begin, stay and exit calls. Gather merges the pairs that
 * Collect finds into _gathered; Report then moves them to _touches and compares them with those of
 * the previous report. Both sides of a touch are told, each through its collider's object and, if
 * that is another one, its body's object.
 */
#include "engine/physics/internal/ContactReporter.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

/// Solid things rest a hair apart.
constexpr float TouchingGap = 0.01f;

}  // namespace

ContactReporter::Touches ContactReporter::Collect(btDispatcher& dispatcher,
                                                  const btAlignedObjectArray<btPersistentManifold*>& foreseen) {
    const auto sideOf = [](const ColliderProxy& proxy) {
        SceneObject* bodyObject = proxy.body ? &proxy.body->body.Object() : nullptr;
        return Side{proxy.collider, bodyObject == &proxy.collider.Object() ? nullptr : bodyObject};
    };
    Touches touches;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold* const found = dispatcher.getManifoldByIndexInternal(m);
        if (foreseen.findLinearSearch(found) != foreseen.size()) continue;
        const btPersistentManifold& manifold = *found;
        const bool isTrigger = !manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Manifolds also hold points that are still apart. A gap of 0.008 counts between
            // solids but not for a trigger, and a wider one counts only if the solver applied an
            // impulse.
            if (point.getDistance() > (isTrigger ? 0 : TouchingGap) && point.getAppliedImpulse() == 0) continue;
            const ColliderProxy& first = *ColliderOf(*manifold.getBody0(), point.m_index0);
            const ColliderProxy& second = *ColliderOf(*manifold.getBody1(), point.m_index1);
            const int firstId = first.collider.InstanceId(), secondId = second.collider.InstanceId();
            // The first point accepted for a pair stands for it. The key is sorted, but first and
            // second keep the manifold's order, on which the normal's direction relies.
            touches.try_emplace(std::minmax(firstId, secondId),
                                Touch{sideOf(first), sideOf(second), isTrigger, FromBullet(point.getPositionWorldOnB()),
                                      FromBullet(point.m_normalWorldOnB)});
        }
    }
    return touches;
}

template <class Call>
void ContactReporter::TellListeners(const Side& side, Call call) {
    if (!side.collider) return;
    for (const Ref<SceneObject>& object : {Ref<SceneObject>(side.collider->Object()), side.bodyObject}) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        for (const Ref<ContactListener>& listener : object->GetComponents<ContactListener>()) {
            if (listener) Guarded(object, [&] { call(*listener); });
        }
    }
}

// The stored normal points towards the first side, so a sign of -1 turns it for the second: each
// side gets one that points towards itself.
void ContactReporter::TellTouch(const Touch& touch, const Side& side, const Side& other, float normalSign,
                                bool begins) {
    const Contact contact{other.collider, touch.point, touch.normal * normalSign};
    TellListeners(side, [&](ContactListener& listener) {
        if (begins && other.collider)
            touch.isTrigger ? listener.OnTriggerEnter(other.collider) : listener.OnContactBegin(contact);
        // A touch that begins gets its stay call in the same report. The reference is tested again
        // because the listener has run in between.
        if (other.collider) touch.isTrigger ? listener.OnTriggerStay(other.collider) : listener.OnContactStay(contact);
    });
}

void ContactReporter::TellExit(const Side& side, const Side& other) {
    TellListeners(side, [&](ContactListener& listener) { listener.OnTriggerExit(other.collider); });
}

void ContactReporter::Gather(btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& foreseen) {
    // A later step overwrites a pair's point, while a pair that has parted since stays in until
    // Report.
    for (auto& [key, touch] : Collect(dispatcher, foreseen)) _gathered.insert_or_assign(key, std::move(touch));
}

void ContactReporter::Report() {
    // What was gathered becomes current, and _gathered is emptied, before any listener runs.
    const Touches before = std::exchange(_touches, std::exchange(_gathered, {}));
    const auto isAmong = [](const Touches& touches, const Touches::value_type& entry) {
        const auto found = touches.find(entry.first);
        // A pair that turns from trigger to solid thus counts as ended and begun anew.
        return found != touches.end() && found->second.isTrigger == entry.second.isTrigger;
    };
    for (const auto& entry : before) {
        const Touch& touch = entry.second;
        // Only triggers have an exit call; a solid touch ends untold.
        if (!touch.isTrigger || isAmong(_touches, entry)) continue;
        TellExit(touch.first, touch.second);
        TellExit(touch.second, touch.first);
    }
    for (const auto& entry : _touches) {
        const Touch& touch = entry.second;
        const bool begins = !isAmong(before, entry);
        TellTouch(touch, touch.first, touch.second, 1, begins);
        TellTouch(touch, touch.second, touch.first, -1, begins);
    }
}

}  // namespace engine
