#pragma once

#include "engine/audio/Reverb.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives an echo to the source on its object or, on the listener's object, to every source.
class AudioReverbFilter : public Component {
public:
    static void Reflect(Type<AudioReverbFilter>& type);

    Reverb Preset() const { return _preset; }

private:
    Reverb _preset = Reverb::City;
};

/// Gives an echo to every source while the listener is within its radius.
class AudioReverbZone : public Component {
public:
    static void Reflect(Type<AudioReverbZone>& type);

    Reverb Preset() const { return _preset; }
    bool Contains(Vector3 point) const { return Distance(point, Object().Position()) <= _radius; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Reverb _preset = Reverb::City;
    float _radius = 15;
};

}  // namespace engine
