/*
 * Finds or creates the persistent scene object that parents the tools' objects, and shares it
 * through the static `trans`.
 */
#include "game/tools/UTools.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(UTools);

void UTools::OnWake() {
    trans = &Object();
    Object().MakePersistent();
}

void UTools::CheckTransform() {
    engine::Ref<UTools> host = engine::FindComponent<UTools>();
    if (!host) host = engine::SceneObject::Create("UToolsManager")->AddComponent<UTools>();
    trans = &host->Object();
}

engine::Ref<engine::SceneObject> UTools::CreateTransform(const std::string& name) {
    // Sets `trans` before it is used, so callers need no earlier setup.
    CheckTransform();
    const auto child = trans->FindChild(name);
    return child ? child : engine::SceneObject::Create(name, trans);
}
