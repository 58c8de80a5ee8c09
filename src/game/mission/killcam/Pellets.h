#pragma once

#include "engine/scene/Component.h"
#include "game/app/utils/RandomUtils.h"

/// The widening cloud of shot that the kill camera follows for a shotgun.
class Pellets : public engine::Component {
public:
    static void Reflect(engine::Type<Pellets>& type);

    void Enable() { _running = true; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _pellet;
    /// Besides the first.
    float _quantity = 0;
    Utils::Range _expandSpeed;
    float _startRadius = 0;
    float _startDelay = 0;

    std::vector<engine::Ref<engine::SceneObject>> _pellets;
    float _timer = 0;
    bool _running = false;
};
