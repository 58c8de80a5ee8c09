#pragma once

#include "engine/physics/ContactListener.h"

namespace Person {

/// A limb of a dead body, as a capsule from its bone to the next, solid to loose things from the moment it falls.
class FallingLimb : public engine::Component, public engine::ContactListener {
public:
    static void Reflect(engine::Type<FallingLimb>& type);

    void OnContactStay(const engine::Contact& contact) override;

    /// Lets the thing through for as long as the two overlap: what the hands held slips out of them as the body falls,
    /// rather than being thrown about by the arms it starts in. Once apart, they meet again.
    void LetThrough(engine::Ref<engine::Collider> thing);
    /// Once the body lies, what it lies on or against goes through it rather than being held pressed there; what
    /// comes down on it later rests on it.
    void LetThroughWhatItTouches();

protected:
    void OnPhysicsStep() override;

private:
    std::vector<engine::Ref<engine::Collider>> _lettingThrough;
    /// What touched it in the last physics step.
    std::vector<engine::Ref<engine::Collider>> _touching;
    int _touchingStep = -1;
};

}  // namespace Person
