#pragma once

#include "engine/scene/Component.h"

/// Stacks its entries one above the other, and gives each a copy of the sibling named after its parent and "Body".
class ObjectOffseter : public engine::Component {
public:
    static void Reflect(engine::Type<ObjectOffseter>& type);

protected:
    void OnFrame() override;

private:
    void GiveBody(engine::SceneObject& entry);
    void Stack(engine::SceneObject& entry, float level) const;

    float posOffset = 0.18f;
    float rotOffset = 0;
    /// Whose position and scale each entry's first child takes.
    engine::Ref<engine::SceneObject> posSlot;
    std::vector<engine::Ref<engine::SceneObject>> updates;
    /// The body found or made for the last entry handled.
    engine::Ref<engine::SceneObject> bodyInst;
};
