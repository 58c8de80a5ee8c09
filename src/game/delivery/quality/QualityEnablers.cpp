/*
 * Switches ambient sound, reverb and fog to follow the quality settings. The shared base decides
 * when, on wake and at each level change, and the overrides of `UpdateQuality` decide what.
 */
#include "game/delivery/quality/QualityEnablers.h"

#include "engine/audio/AudioReverb.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"

REGISTER_TYPE(QualityAudioAmbientEnabler);
REGISTER_TYPE(QualityAudioDspEnabler);
REGISTER_TYPE(QualityLevelFogEnabler);

void QualityEnablerBase::OnWake() {
    // A scene that is only being looked at has no application object, and stays as authored.
    if (!App::IsValid()) return;
    const engine::Ref<Quality> quality = App::GetQuality();
    quality->LevelChanged.Add(this, [this, quality] { UpdateQuality(*quality); });
    // Subscribing only covers later changes, so the current level is applied here.
    UpdateQuality(*quality);
}

void QualityAudioAmbientEnabler::UpdateQuality(const Quality& quality) {
    if (const auto source = GetComponent<engine::AudioSource>()) source->SetEnabled(quality.AudioAmbient());
}

void QualityAudioDspEnabler::UpdateQuality(const Quality& quality) {
    // The zone and the filter are looked up separately; an object may have either, both or
    // neither.
    if (const auto zone = GetComponent<engine::AudioReverbZone>()) zone->SetEnabled(quality.AudioDsp());
    if (const auto filter = GetComponent<engine::AudioReverbFilter>()) filter->SetEnabled(quality.AudioDsp());
}

void QualityLevelFogEnabler::UpdateQuality(const Quality& quality) {
    // This acts on the render settings and not on a component of its object.
    engine::RenderSettings::OverrideFog().enabled = quality.LevelFog();
}
