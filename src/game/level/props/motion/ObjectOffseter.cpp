/*
 * Restacks the listed entries on each frame, first making sure that an entry has its body and then
 * posing it.
 */
#include "game/level/props/motion/ObjectOffseter.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ObjectOffseter);

void ObjectOffseter::Reflect(engine::Type<ObjectOffseter>& type) {
    type.Field("posOffset", &ObjectOffseter::posOffset).Field("rotOffset", &ObjectOffseter::rotOffset);
    type.Field("posSlot", &ObjectOffseter::posSlot).Field("updates", &ObjectOffseter::updates);
}

void ObjectOffseter::OnFrame() {
    float level = 0;
    for (engine::SceneObject* entry : updates) {
        if (!entry) continue;
        GiveBody(*entry);
        // The level rises just for entries that are set, so a null leaves no gap: at an offset of
        // 0.18 the third one set sits at 0.36.
        Stack(*entry, level++);
    }
}

void ObjectOffseter::GiveBody(engine::SceneObject& entry) {
    const auto original = Object().Parent()->FindChild(Object().Parent()->Name() + "Body");
    bodyInst = entry.FindChild(original->Name() + "(Clone)");
    // A body found under the entry is kept, so a copy is made only when there is none.
    if (bodyInst) return;
    bodyInst = engine::Instantiate(original, &entry);
    bodyInst->SetLocalPosition(original->LocalPosition() - entry.Parent()->LocalPosition());
}

void ObjectOffseter::Stack(engine::SceneObject& entry, float level) const {
    entry.SetLocalPosition({0, level * posOffset, 0});
    entry.SetLocalEulerAngles({0, level * rotOffset, 0});
    // This is a world position, so it is set after the entry has moved; moving the entry later
    // would carry the child along.
    entry.Child(0).SetPosition(posSlot->Position() +
                               engine::Vector3(0, level * posOffset, entry.Parent()->Position().z));
    entry.Child(0).SetLocalScale(posSlot->LocalScale());
}
