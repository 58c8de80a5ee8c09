#include "game/app/Resetter.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/app/App.h"
#include "game/app/singletons/TSingleton.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/audio/Music.h"
#include "game/delivery/downloads/WWWDisposer.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/Store.h"
#include "game/store/iap/Iap.h"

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
        // Destroying one of these would leave its type without an instance for the rest of the process.
        const bool lasts = root->GetComponent<LastingSingleton>();
        if (!lasts && !Utils::Contains(kept, root.Get())) engine::DestroyNow(root);
    }
    // The store and its payments go first, then the other managers, and the application object, which they use to the
    // last, after them.
    if (const engine::Ref<App> app = App::Instance()) {
        if (const auto store = app->Object().GetComponent<Store>()) engine::DestroyNow(store);
        if (const auto payments = app->Object().GetComponent<Iap>()) engine::DestroyNow(payments);
        for (const auto& manager : app->Object().GetComponents<engine::Component>()) {
            if (manager.Get() != app.Get()) engine::DestroyNow(manager);
        }
        engine::DestroyNow(&app->Object());
    }
    engine::Scenes::Load("Main");
}
