#include "game/app/Resetter.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/audio/Music.h"
#include "game/delivery/downloads/WWWDisposer.h"
#include "game/services/analytics/Analytics.h"

namespace {

template <class T>
engine::SceneObject* RootOfFirst() {
    const engine::Ref<T> component = engine::FindComponent<T>();
    return component ? &component->Object().Root() : nullptr;
}

}  // namespace

REGISTER_TYPE(Resetter);

void Resetter::OnFirstFrame() {
    const std::vector<engine::SceneObject*> kept{&Object().Root(),           RootOfFirst<App>(),
                                                 RootOfFirst<Analytics>(),   RootOfFirst<Bundles>(),
                                                 RootOfFirst<WWWDisposer>(), RootOfFirst<Framework::Music>()};
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        if (!Utils::Contains(kept, root.Get())) engine::DestroyNow(root);
    }
    // The managers go before the application object, which they use to the last.
    if (const engine::Ref<App> app = App::Instance()) {
        for (const auto& manager : app->Object().GetComponents<engine::Component>()) {
            if (manager.Get() != app.Get()) engine::DestroyNow(manager);
        }
        engine::DestroyNow(&app->Object());
    }
    engine::Scenes::Load("Main");
}
