/*
 * Polls the web first and then delivers the queued Java messages to scene objects by name, while
 * the end of the frame flushes requested preferences.
 */
#include "engine/services/ServicePump.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/Preferences.h"
#include "engine/services/Web.h"

namespace engine {
namespace {

/// Several objects may share the name; only the first that has the operation gets the message.
void DeliverJavaMessage(const JavaMessage& message) {
    // Matches are gathered before any is called, so a handler that changes the hierarchy cannot
    // disturb the walk.
    std::vector<Ref<SceneObject>> named;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (object.IsActiveInHierarchy() && object.Name() == message.object) named.emplace_back(object);
        });
    }
    for (const Ref<SceneObject>& object : named) {
        // An object without the operation returns false and passes the message on to the next
        // namesake.
        if (object->SendMessage(message.method, message.argument)) return;
    }
    Log::Warning("Nothing named \"{}\" receives {}", message.object, message.method);
}

}  // namespace

void ServicePump::BeginFrame() {
    if (Web::IsInstalled()) Web::Get().Poll();
    for (const JavaMessage& message : JavaBridge::Get().Poll()) DeliverJavaMessage(message);
}

void ServicePump::EndFrame() {
    Preferences::Get().CommitIfRequested();
}

}  // namespace engine
