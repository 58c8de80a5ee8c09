#pragma once

#include "support/EngineTest.h"

/// Writes its steps into a shared trace as "Object.step", and runs what a test hangs on them.
class Probe : public engine::Component {
public:
    static void Reflect(engine::Type<Probe>& type);

    /// The steps since the last call, joined by spaces.
    static std::string TakeTrace();
    static void Note(const std::string& entry);

    /// By "Object.step".
    static inline std::map<std::string, std::function<void(Probe&)>> hooks;

protected:
    void OnWake() override { Step("wake"); }
    void OnEnable() override { Step("enable"); }
    void OnFirstFrame() override { Step("first"); }
    void OnPhysicsStep() override { Step("physics"); }
    void OnFrame() override { Step("frame"); }
    void OnLateFrame() override { Step("late"); }
    void OnDisable() override { Step("disable"); }
    void OnDestroy() override { Step("destroy"); }
    void OnApplicationPause(bool paused) override { Step(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Step("quit"); }

private:
    void Step(const std::string& step);
};
