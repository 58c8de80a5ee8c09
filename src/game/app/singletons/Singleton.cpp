/*
 * Holds the parts of the singleton templates that do not depend on T.
 */
#include "game/app/singletons/Singleton.h"

#include "engine/scene/Resources.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace Framework {

bool HasWorld() {
    return engine::World::Exists();
}

std::string SingletonName(const std::type_info& type) {
    return engine::TypeInfo::NameOf(type);
}

engine::Authored* InstantiateSingleton(const std::string& name, const engine::Kind& kind) {
    const engine::Ref<engine::Component> original =
        dynamic_cast<engine::Component*>(engine::Resources::Load(name, kind));
    // A failed load and a root of another kind both end here, since a dynamic_cast of null is
    // null.
    if (!original) return nullptr;
    const engine::Ref<engine::Component> copy = engine::Instantiate(original);
    if (copy) copy->Object().SetName(name);
    return copy;
}

}  // namespace Framework
