/*
 * Collects requests in a list on one persistent object, made when the first request comes in, and
 * looks through that list in every frame. An entry stays until its bundle state reports ready; its
 * request is then disposed of and the entry erased.
 */
#include "game/delivery/downloads/WWWDisposer.h"

#include "engine/bundles/BundleRequest.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(WWWDisposer);

void WWWDisposer::AddWWWToDispose(std::shared_ptr<engine::BundleRequest> toDispose, const BundleState& bundleState) {
    GetDisposer()._wwwsToDispose.push_back({std::move(toDispose), &bundleState});
}

WWWDisposer& WWWDisposer::GetDisposer() {
    if (!_instance) _instance = engine::SceneObject::Create("WWWDisposer")->AddComponent<WWWDisposer>();
    return *_instance;
}

void WWWDisposer::OnFrame() {
    std::erase_if(_wwwsToDispose, [](const WWWPair& pair) {
        // An entry without a request has nothing to wait for, so it goes before its state is
        // asked.
        if (!pair.www) return true;
        if (!pair.bundleState->IsReady()) return false;
        // A request that cannot be ended is dropped all the same.
        try {
            pair.www->Dispose();
        } catch (const std::exception& error) {
            engine::Log::Warning("A finished download could not be ended: {}", error.what());
        }
        return true;
    });
}
