/*
 * Shortens a trail's lifetime when it is enabled soon after being hidden, and gives the full one
 * back in OnFrame or OnDisable.
 */
#include "game/tools/components/TrailRendererClear.h"

#include "engine/render/particles/TrailRenderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(TrailRendererClear);

void TrailRendererClear::OnWake() {
    rend = GetComponent<engine::TrailRenderer>();
    if (!rend) return SetEnabled(false);
    time = rend->lifetime;
}

void TrailRendererClear::OnEnable() {
    constexpr float kShortLifetime = 0.01f;
    constexpr float kClearingSeconds = 0.02f;
    // Hidden for its whole lifetime or longer, the trail needs no cut.
    if (!rend || time <= engine::Time::Now() - hideTime) return;
    rend->lifetime = kShortLifetime;
    isUpdate = true;
    // Set so that OnFrame's test passes 0.02 seconds from now: with a lifetime of 2, enabling at
    // 10 stores 8.02.
    hideTime = engine::Time::Now() - time + kClearingSeconds;
}

void TrailRendererClear::OnDisable() {
    if (std::exchange(isUpdate, false) && rend) rend->lifetime = time;
    hideTime = engine::Time::Now();
}

void TrailRendererClear::OnFrame() {
    if (!isUpdate || time >= engine::Time::Now() - hideTime) return;
    rend->lifetime = time;
    isUpdate = false;
}
