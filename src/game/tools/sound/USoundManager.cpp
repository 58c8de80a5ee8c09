/*
 * Plays configured sounds by name through groups of channels. LoadScene reads the group and sound
 * tables into one shared SoundBank, and later calls look up a sound there and pass it to its
 * group. Until that has happened, calls by sound name find nothing and do nothing. Clips are
 * loaded ahead of time, on request or at first use, and a per-frame step completes requested loads
 * and advances the groups.
 */
#include "game/tools/sound/USoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UDataManager.h"
#include "game/tools/sound/USoundGroup.h"

namespace {

struct SoundBank : engine::System {
    SoundBank() { UTools::UpdateList.Add(this, &SoundBank::OnUpdate); }

    void OnUpdate() {
        // Requested clips are loaded before the groups advance in the same frame.
        for (auto& [name, sound] : propVODic) sound->FinishAsyncLoad();
        for (auto& [name, group] : groupDic) group.Update();
    }

    // Groups come first because AddSound looks them up. Each table is read only while its map is
    // empty, so after a full unload the sounds are read again while groups and their channels
    // remain.
    void LoadConfig() {
        if (groupVODic.empty())
            std::ranges::for_each(UDataManager::Find<UDataSoundGroup>(), [this](auto* row) { AddGroup(*row); });
        if (propVODic.empty())
            std::ranges::for_each(UDataManager::Find<UDataSoundProp>(), [this](auto* row) { AddSound(*row); });
    }

    void AddGroup(const UDataSoundGroup& row) {
        // The maps keep pointers to the table rows, which must therefore outlive this bank.
        groupVODic[row.name] = &row;
        groupDic.try_emplace(row.name, *engine::SceneObject::Create(row.name, USoundManager::Trans()), row.count);
    }

    void AddSound(UDataSoundProp& row) {
        if (!groupVODic.contains(row.group))
            throw std::runtime_error("the sound " + row.name + " names no configured group");
        // The two parts are joined without a separator: group path "sfx/" and sound name "hit"
        // give "sfx/hit". The path is written before the filter runs, so the filter can judge by
        // it.
        row.path = groupVODic.at(row.group)->path + row.sndName;
        // A rejected sound is never registered, so later calls with its name do nothing. Without a
        // filter every sound is let in.
        if (allowPropHandler && !allowPropHandler(row)) return;
        // With duplicate names the first row stays and the later one is only logged.
        if (!propVODic.emplace(row.name, &row).second && USoundManager::IsLog)
            TarrowLog::Error("声音文件配置存在多个： " + row.name);
    }

    void Unload(UDataSoundProp& sound) {
        // Channels playing the sound stop before its clip is let go.
        groupDic.at(sound.group).Stop(&sound);
        sound.ClearAudioClip();
    }

    std::function<bool(const UDataSoundProp&)> allowPropHandler;
    std::map<std::string, const UDataSoundGroup*> groupVODic;
    std::map<std::string, UDataSoundProp*> propVODic;
    std::map<std::string, USoundGroup> groupDic;
};

SoundBank& Sounds() {
    return engine::SystemOf<SoundBank>();
}

template <class Action>
void WithSound(const std::string& propName, Action action) {
    const auto sound = Sounds().propVODic.find(propName);
    // An unknown name is passed over silently. The group lookup cannot fail, as AddSound accepts
    // only sounds whose group is configured.
    if (sound != Sounds().propVODic.end()) action(Sounds().groupDic.at(sound->second->group), sound->second);
}

template <class Action>
void WithGroups(const std::string& groupName, Action action) {
    for (auto& [name, group] : Sounds().groupDic) {
        // An empty name selects all groups; an unknown one selects none.
        if (groupName.empty() || name == groupName) std::invoke(action, group);
    }
}

}  // namespace

engine::Ref<engine::AudioClip> UDataSoundProp::GetAudioClip() {
    // The clip is loaded at first use and kept. After a failure it stays null, so each further
    // call tries again and, with logging on, reports the error again.
    if (!_clip) _clip = engine::Resources::Load<engine::AudioClip>(path);
    // Cancels a requested load, which this call has just made needless.
    _loadPending = false;
    if (!_clip && USoundManager::IsLog) TarrowLog::Error("找不到声音: " + path);
    return _clip;
}

void UDataSoundProp::LoadAsync() {
    // Only notes the request; the load itself happens in the bank's next OnUpdate. A clip that is
    // already there needs none.
    _loadPending = !_clip;
}

void UDataSoundProp::FinishAsyncLoad() {
    // The flag is cleared along with the test, so a failed load is not repeated every frame.
    if (std::exchange(_loadPending, false)) _clip = engine::Resources::Load<engine::AudioClip>(path);
}

void UDataSoundProp::ClearAudioClip() {
    // Withdraws a pending request too; otherwise the next update would bring the clip back.
    _loadPending = false;
    _clip = nullptr;
}

void USoundManager::SetAllowPropHandler(std::function<bool(const UDataSoundProp&)> filter) {
    // Takes effect when the sound table is read, so it must be set before the first LoadScene;
    // sounds already registered are not checked again.
    Sounds().allowPropHandler = std::move(filter);
}

void USoundManager::LoadScene() {
    Sounds().LoadConfig();
    for (auto& [name, sound] : Sounds().propVODic) {
        if (sound->preload) sound->GetAudioClip();
    }
}

void USoundManager::LoadScene(const std::string& sceneName) {
    Sounds().LoadConfig();
    for (auto& [name, sound] : Sounds().propVODic) {
        if (sound->preload && sound->scene == sceneName) sound->GetAudioClip();
    }
}

void USoundManager::UnLoadScene() {
    // The map is emptied before the sounds are unloaded, and the loop walks the old contents. An
    // empty map is what makes the next LoadScene read the table again.
    for (auto& [name, sound] : std::exchange(Sounds().propVODic, {})) Sounds().Unload(*sound);
}

// Entries stay registered here, unlike in the full unload, so a later Play simply loads the clip
// again.
void USoundManager::UnLoadScene(const std::string& sceneName) {
    for (auto& [name, sound] : Sounds().propVODic) {
        if (sound->scene == sceneName) Sounds().Unload(*sound);
    }
}

void USoundManager::LoadSound(const std::string& propName) {
    WithSound(propName, [](USoundGroup&, UDataSoundProp* sound) { sound->GetAudioClip(); });
}

void USoundManager::LoadSoundAsync(const std::string& propName) {
    WithSound(propName, [](USoundGroup&, UDataSoundProp* sound) { sound->LoadAsync(); });
}

void USoundManager::ClearSound(const std::string& propName) {
    WithSound(propName, [](USoundGroup&, UDataSoundProp* sound) { sound->ClearAudioClip(); });
}

void USoundManager::Play(const std::string& propName, engine::Callback<> callback) {
    // The callback is not called if the name is unknown, the group is paused or no channel can be
    // had.
    WithSound(propName, [&](USoundGroup& group, UDataSoundProp* sound) { group.Play(sound, callback); });
}

void USoundManager::Play(const std::string& propName, engine::Vector3 position) {
    WithSound(propName,
              [&](USoundGroup& group, UDataSoundProp* sound) { group.Play(sound, USoundPlace{.position = position}); });
}

void USoundManager::Play(const std::string& propName, engine::SceneObject& transformToFollow) {
    WithSound(propName, [&](USoundGroup& group, UDataSoundProp* sound) {
        group.Play(sound, USoundPlace{.transformToFollow = transformToFollow});
    });
}

void USoundManager::PlayRandom(const std::vector<std::string>& propNames) {
    // An empty list has no index to draw, so nothing is played.
    if (!propNames.empty()) Play(propNames[engine::Random::Range(0, static_cast<int>(propNames.size()))]);
}

void USoundManager::FadeIn(const std::string& propName, float time, const engine::Callback<>& completeCallback) {
    WithSound(propName,
              [&](USoundGroup& group, UDataSoundProp* sound) { group.FadeIn(sound, time, completeCallback); });
}

void USoundManager::FadeOut(const std::string& propName, float time, const engine::Callback<>& completeCallback) {
    WithSound(propName,
              [&](USoundGroup& group, UDataSoundProp* sound) { group.FadeOut(sound, time, completeCallback); });
}

void USoundManager::Stop(const std::string& propName) {
    WithSound(propName, [](USoundGroup& group, UDataSoundProp* sound) { group.Stop(sound); });
}

void USoundManager::StopGroup(const std::string& groupName) {
    // WithGroups reads an empty name as all groups; the test keeps an empty name from stopping
    // everything.
    if (!groupName.empty()) WithGroups(groupName, &USoundGroup::StopAll);
}

void USoundManager::PauseAll(const std::string& groupName) {
    WithGroups(groupName, &USoundGroup::PauseAll);
}

void USoundManager::ResumeAll(const std::string& groupName) {
    WithGroups(groupName, &USoundGroup::ResumeAll);
}

void USoundManager::SetVolume(const std::string& groupName, float volume) {
    // Reaches sounds that are already playing as well as later ones, since each channel stores the
    // value.
    WithGroups(groupName, [volume](USoundGroup& group) { group.SetVolume(volume); });
}

float USoundManager::GetVolume(const std::string& groupName) {
    // Unlike the calls that go through WithGroups, this throws std::out_of_range for an unknown or
    // empty name.
    return Sounds().groupDic.at(groupName).Volume();
}

engine::Ref<engine::AudioSource> USoundManager::GetAudioSource(const std::string& propName) {
    engine::Ref<engine::AudioSource> source;
    WithSound(propName, [&](USoundGroup& group, UDataSoundProp* sound) {
        // The result stays empty when no channel holds the sound; with several, the first channel
        // counts.
        if (const USoundChannel* channel = group.GetChannel(sound)) source = channel->AudioSource();
    });
    return source;
}

engine::Ref<engine::AudioClip> USoundManager::GetAudioClip(const std::string& propName) {
    return Sounds().propVODic.contains(propName) ? Sounds().propVODic.at(propName)->AudioClip() : nullptr;
}

std::vector<std::string> USoundManager::GetPropNames(const std::string& groupName) {
    std::vector<std::string> names;
    if (!Sounds().groupDic.contains(groupName)) return names;
    for (const USoundChannel& channel : Sounds().groupDic.at(groupName).GetChannels()) {
        // Paused and fading channels are included, and a sound held by two channels is listed
        // twice.
        if (channel.PlayingSoundProp()) names.push_back(channel.PlayingSoundProp()->name);
    }
    return names;
}
