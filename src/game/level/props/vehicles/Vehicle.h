#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Drives the "Speed" of the animator on a vehicle's model, and its engine sound, until the vehicle is wrecked.
class Vehicle : public engine::Component {
public:
    static void Reflect(engine::Type<Vehicle>& type);

    virtual void Dead();

protected:
    void OnWake() override;

    void SetAnimationSpeed(float speed);
    /// Without an animator it does nothing.
    void Run(float speed);

    /// Seen on the previous frame; the first frame measures from the world's origin.
    engine::Vector3 _lastPosition;
    engine::Ref<engine::Animator> carAnim;

private:
    std::string moveAudio;

protected:
    /// Stopped for good.
    bool isDead = false;
};

/// Its speed is the distance moved in each frame.
class Car : public Vehicle {
public:
    /// Leaves the animation running at speed 1 from now on.
    void Forward();
    void Dead() override;

protected:
    void OnFrame() override;
};

class helicopter : public Vehicle {
protected:
    void OnFrame() override;
};
