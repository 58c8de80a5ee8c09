#pragma once

#include "engine/scene/Component.h"

/// Shakes its object about where it was on its first frame.
class RumbleAnimator : public engine::Component {
public:
    static void Reflect(engine::Type<RumbleAnimator>& type);

    float Amplitude() const { return _amplitude; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }

protected:
    void OnFirstFrame() override { _startPosition = Object().LocalPosition(); }
    void OnFrame() override;

private:
    engine::Vector3 _amplitudeVector;
    float _amplitude = 0;
    engine::Vector3 _startPosition;
};

/// Each component is drawn between plus and minus that of `reach`, in the order x, y, z.
engine::Vector3 RandomWithin(engine::Vector3 reach);
