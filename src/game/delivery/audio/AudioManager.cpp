/*
 * Plays sound effects on a growing pool of sources and music on one source of its own. A pool
 * source counts as idle exactly when it holds no clip: `IdleSource` looks for that, `StartClip`
 * ends it, and `MakeIdle` restores it. `OnFrame` returns finished sources to the pool and now and
 * then destroys the idle ones.
 */
#include "game/delivery/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/app/App.h"

namespace {

constexpr int FramesBetweenPrunings = 100;
constexpr size_t SourcesKeptUnpruned = 10;

void MakeIdle(engine::AudioSource& source) {
    source.Stop();
    // Stopping alone would leave the source marked as busy.
    source.SetClip(nullptr);
}

void StartClip(engine::AudioSource& source, engine::AudioClip* clip, bool loop, float volume) {
    // Loop and volume are set each time because a reused source still has those of its last sound.
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
}

}  // namespace

REGISTER_TYPE(AudioManager);

void AudioManager::Reflect(engine::Type<AudioManager>& type) {
    type.Field("_BGMusicPalyer", &AudioManager::_bgMusicPlayer)
        .Field("_EffectAudioTra", &AudioManager::_effectAudioTra);
    type.Field("_levelUpAC", &AudioManager::_levelUpAC);
}

void AudioManager::OnWake() {
    Object().MakePersistent();
    _effectAudios = _effectAudioTra->GetComponents<engine::AudioSource>();
}

void AudioManager::OnFrame() {
    for (const Source& source : _effectAudios) {
        if (source->Clip() && !source->IsPlaying()) MakeIdle(*source);
    }
    // Once the pool exceeds ten, all idle sources go, not just the surplus: of 14 sources with 9
    // idle, 5 remain.
    if (engine::Time::FrameCount() % FramesBetweenPrunings != 0 || _effectAudios.size() <= SourcesKeptUnpruned) return;
    std::erase_if(_effectAudios, [](const Source& source) {
        if (source->Clip()) return false;
        engine::Destroy(source);
        return true;
    });
}

engine::Ref<engine::AudioClip> AudioManager::GetAudio(const std::string& name) {
    // A failed load leaves an empty entry behind. Later calls try the load again, but `isNew` is
    // then false, so the error is logged once per name.
    const auto [entry, isNew] = AudioDic.try_emplace(name);
    if (!entry->second) entry->second = engine::Resources::Load<engine::AudioClip>("Audio/" + name);
    if (!entry->second && isNew) engine::Log::Error("There is no sound Audio/{}", name);
    return entry->second;
}

void AudioManager::PlayAudio(const std::string& name, bool isLoop, float volume) {
    if (name.empty() || !App::AudioEnabled()) return;
    // The clip is looked up first, so a missing sound does not add a source to the pool.
    if (const auto clip = GetAudio(name)) StartClip(IdleSource(), clip, isLoop, volume);
}

void AudioManager::StopAudio(const std::string& name) {
    // One sound may be running on several sources; this stops them all.
    for (const Source& source : SourcesHolding(name)) MakeIdle(*source);
}

void AudioManager::PauseAudio(const std::string& name) {
    for (const Source& source : SourcesHolding(name)) source->Pause();
}

bool AudioManager::IsPlay(const std::string& name) const {
    const std::vector<Source> sources = SourcesHolding(name);
    return !sources.empty() && sources.front()->IsPlaying();
}

void AudioManager::StopAllAudio() {
    for (const Source& source : _effectAudios) MakeIdle(*source);
}

void AudioManager::PlayBGM(const std::string& audioName, float volume) {
    if (audioName.empty() || !App::MusicEnabled()) return;
    if (const auto clip = GetAudio(audioName)) StartClip(*_bgMusicPlayer, clip, true, volume);
}

void AudioManager::StopBGM() {
    // The clip stays on the source, so `ResumeBgm` can play it without a name.
    _bgMusicPlayer->Stop();
}

void AudioManager::ResumeBgm() {
    _bgMusicPlayer->Play();
}

engine::AudioSource& AudioManager::IdleSource() {
    for (const Source& source : _effectAudios) {
        if (!source->Clip()) return *source;
    }
    // The pool has no upper limit. The source returned remains idle until it gets a clip, so a
    // second call before that could return it again.
    return *_effectAudios.emplace_back(_effectAudioTra->AddComponent<engine::AudioSource>());
}

std::vector<AudioManager::Source> AudioManager::SourcesHolding(const std::string& name) const {
    std::vector<Source> holding = _effectAudios;
    std::erase_if(holding,
                  [&](const Source& source) { return !source->Clip() || source->Clip()->AssetName() != name; });
    return holding;
}
