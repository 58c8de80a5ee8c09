#pragma once

#include "engine/scene/Component.h"

/// Keeps its object turned towards a target, by default the main camera.
class TarrowLookAt : public engine::Component {
public:
    static void Reflect(engine::Type<TarrowLookAt>& type);

    engine::Ref<engine::SceneObject> target;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Turns its object at a constant rate.
class TarrowMonoRotation : public engine::Component {
public:
    static void Reflect(engine::Type<TarrowMonoRotation>& type);

    /// Goes on from this local rotation.
    void Rest(engine::Vector3 localVec);
    void Rest(engine::Quaternion localQuat) { Rest(engine::ToEuler(localQuat)); }

    /// Degrees a second.
    engine::Vector3 rotSpeed;

protected:
    void OnWake() override { rotCurr = Object().LocalEulerAngles(); }
    void OnFrame() override { Rest(rotCurr + rotSpeed * engine::Time::Delta()); }

private:
    engine::Vector3 rotCurr;
};
