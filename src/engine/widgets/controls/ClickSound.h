#pragma once

#include "engine/widgets/core/PointerHandler.h"

namespace engine {

class AudioClip;

/// Plays a sound when its object is clicked, unless a button on it is disabled.
class ClickSound : public PointerHandler {
public:
    static void Reflect(Type<ClickSound>& type);

    /// Plays an interface sound once, wherever the listener is.
    static void Play(Ref<AudioClip> clip, float volume = 1);
    /// Scales every interface sound.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    const Ref<AudioClip>& Clip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    Ref<AudioClip> _clip;
    float _volume = 1;
    /// Noted at the press, since the click itself may disable the button.
    bool _silent = false;
};

}  // namespace engine
