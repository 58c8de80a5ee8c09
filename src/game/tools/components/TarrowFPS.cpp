/*
 * Counts frames and turns the count into a rate twice a second, while a callback added on waking
 * draws the latest rate as a label.
 */
#include "game/tools/components/TarrowFPS.h"

#include "engine/input/Input.h"
#include "engine/render/ImmediatePass.h"
#include "engine/scene/Reflect.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(TarrowFPS);

void TarrowFPS::Reflect(engine::Type<TarrowFPS>& type) {
    type.Field("labRec", &TarrowFPS::labRec)
        .Field("fontColor", &TarrowFPS::fontColor)
        .Field("fontSize", &TarrowFPS::fontSize);
}

void TarrowFPS::OnWake() {
    Object().MakePersistent();
    engine::ImmediatePass::Drawing().Add(this, &TarrowFPS::Draw);
}

void TarrowFPS::OnFrame() {
    constexpr int kCountsPerSecond = 2;
    constexpr float kCountSeconds = 1.0f / kCountsPerSecond;
    ++count;
    time += engine::Time::Delta();
    if (time >= kCountSeconds) {
        // A frame within half a second stands for two in a second, so 31 counted frames show as
        // 62.
        fpsNum = kCountsPerSecond * std::exchange(count, 0);
        // Subtracting instead of zeroing carries the overshoot on: 0.51 leaves 0.01 towards the
        // next count.
        time -= kCountSeconds;
    }
    // The line marks the place in the log; only an editor could also break into the game here.
    if (engine::Input::KeyHeld(engine::Key::P)) TarrowLog::Log("游戏暂停！");
}

std::string TarrowFPS::Label() const {
    return fmt::format("FPS: {}", fpsNum);
}

void TarrowFPS::Draw(engine::ImmediatePass& pass) {
    // The callback stays registered while the component is off, so the state is tested here.
    if (IsActiveAndEnabled()) pass.DrawLabel(labRec, Label(), static_cast<float>(fontSize), fontColor);
}
