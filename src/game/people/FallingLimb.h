#pragma once

#include "engine/physics/Collider.h"

namespace Person {

/// A limb of a falling body, as a capsule from its bone to the next, solid to loose things while the body falls.
class FallingLimb : public engine::Component {
public:
    static void Reflect(engine::Type<FallingLimb>& type);

    /// Lets the thing through for as long as the two overlap: what the hands held slips out of them as the body falls,
    /// rather than being thrown about by the arms it starts in. Once apart, they meet again.
    void LetThrough(engine::Ref<engine::Collider> thing);

protected:
    void OnPhysicsStep() override;

private:
    std::vector<engine::Ref<engine::Collider>> _lettingThrough;
};

}  // namespace Person
