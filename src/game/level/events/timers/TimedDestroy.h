#pragma once

#include "engine/scene/Component.h"

/// Destroys or deactivates its object a while after each time it is enabled.
class TimedDestroy : public engine::Component {
public:
    static void Reflect(engine::Type<TimedDestroy>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }

private:
    void Expire();

    float _time = 0;
    bool _deactivate = false;
};

/// Destroys its object when it has been running for a while in all.
class DestroyObj : public engine::Component {
public:
    static void Reflect(engine::Type<DestroyObj>& type);

protected:
    void OnFrame() override;

private:
    float timer = 0.5f;
};
