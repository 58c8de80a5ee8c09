#pragma once

#include <map>

#include "game/app/singletons/TSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Plays sound effects and one background track by the names of clips under "Audio/", as far as the player's settings
/// allow. An effect source is busy while it holds a clip.
class AudioManager : public TSingleton<AudioManager> {
public:
    static void Reflect(engine::Type<AudioManager>& type);

    void PlayAudio(const std::string& name, bool isLoop = false, float volume = 1);
    void StopAudio(const std::string& name);
    /// A paused effect counts as finished from the next frame on.
    void PauseAudio(const std::string& name);
    bool IsPlay(const std::string& name) const;
    void StopAllAudio();

    void PlayBGM(const std::string& audioName, float volume = 1);
    void StopBGM();
    void ResumeBgm();

    /// Empty for a name with no clip, which is logged once.
    engine::Ref<engine::AudioClip> GetAudio(const std::string& name);
    const engine::Ref<engine::AudioClip>& LevelUpClip() const { return _levelUpAC; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    using Source = engine::Ref<engine::AudioSource>;

    engine::AudioSource& IdleSource();
    std::vector<Source> SourcesHolding(const std::string& name) const;

    Source _bgMusicPlayer;
    engine::Ref<engine::SceneObject> _effectAudioTra;
    engine::Ref<engine::AudioClip> _levelUpAC;
    std::vector<Source> _effectAudios;
    std::map<std::string, engine::Ref<engine::AudioClip>> AudioDic;
};
