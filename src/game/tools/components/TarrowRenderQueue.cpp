/*
 * Writes a queue number into the material of the renderer on the same object, by itself on the
 * first frame or when SetQueue is called. Setting and reading both go through GetMaterial and do
 * nothing when it comes back empty.
 */
#include "game/tools/components/TarrowRenderQueue.h"

#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(TarrowRenderQueue);

void TarrowRenderQueue::Reflect(engine::Type<TarrowRenderQueue>& type) {
    type.Field("renderQueueBase", &TarrowRenderQueue::renderQueueBase).Field("autoPlay", &TarrowRenderQueue::autoPlay);
    type.Method("SetQueue", &TarrowRenderQueue::SetQueue).Method("GetQueue", &TarrowRenderQueue::GetQueue);
}

void TarrowRenderQueue::OnFirstFrame() {
    if (!autoPlay) return;
    SetQueue();
    // The queue stays with the material, so nothing is left to do.
    SetEnabled(false);
}

engine::Ref<engine::Material> TarrowRenderQueue::GetMaterial() const {
    const auto renderer = GetComponent<engine::Renderer>();
    // The shared material only serves to test that there is one.
    if (renderer && renderer->SharedMaterial()) return renderer->OwnMaterial();
    TarrowLog::Error(renderer ? "当前对象找不到 材质球" : "当前对象找不到 渲染对象");
    return nullptr;
}

void TarrowRenderQueue::SetQueue() {
    if (const auto material = GetMaterial()) material->SetQueue(renderQueueBase);
}

void TarrowRenderQueue::GetQueue() {
    if (const auto material = GetMaterial()) TarrowLog::Log("当前序列", material->Queue());
}
