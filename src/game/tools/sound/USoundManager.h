#pragma once

#include <functional>

#include "game/tools/UTools.h"

struct UDataSoundProp;
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Plays the sounds of the tables "UDataSoundGroup" and "UDataSoundProp" by name, once LoadScene has read them.
/// A name that is not configured does nothing.
class USoundManager : public Singleton<USoundManager> {
public:
    static constexpr const char* TypeName = "USoundManager";
    static inline bool IsLog = true;

    /// Sounds that the filter refuses are not configured.
    static void SetAllowPropHandler(std::function<bool(const UDataSoundProp&)> filter);
    /// Reads the tables if need be, and loads the preloaded sounds: all, or those of one scene.
    static void LoadScene();
    static void LoadScene(const std::string& sceneName);
    /// Forgets the sounds, so that the next LoadScene reads them again; the groups stay.
    static void UnLoadScene();
    static void UnLoadScene(const std::string& sceneName);
    static void LoadSound(const std::string& propName);
    static void LoadSoundAsync(const std::string& propName);
    static void ClearSound(const std::string& propName);

    static void Play(const std::string& propName, engine::Callback<> callback = {});
    static void Play(const std::string& propName, engine::Vector3 position);
    static void Play(const std::string& propName, engine::SceneObject& transformToFollow);
    /// Both play one of the names, drawn at random.
    static void Play(const std::vector<std::string>& propNames) { PlayRandom(propNames); }
    static void PlayRandom(const std::vector<std::string>& propNames);
    static void FadeIn(const std::string& propName, float time, const engine::Callback<>& completeCallback = {});
    static void FadeOut(const std::string& propName, float time, const engine::Callback<>& completeCallback = {});
    static void Stop(const std::string& propName);
    static void StopGroup(const std::string& groupName);

    /// For these three an empty name means every group.
    static void PauseAll(const std::string& groupName);
    static void ResumeAll(const std::string& groupName);
    static void SetVolume(const std::string& groupName, float volume);
    /// Throws for a group that does not exist.
    static float GetVolume(const std::string& groupName);

    static bool IsPlaying(const std::string& propName) { return static_cast<bool>(GetAudioSource(propName)); }
    static engine::Ref<engine::AudioSource> GetAudioSource(const std::string& propName);
    /// Without loading it.
    static engine::Ref<engine::AudioClip> GetAudioClip(const std::string& propName);
    /// The sounds that the group's channels hold.
    static std::vector<std::string> GetPropNames(const std::string& groupName);
};
