/*
 * Turns a list of alerts, keyed by id, into one icon and one sound. Adding and removing both end
 * in UpdateWarning(), which takes the front entry and hands its type to SetWarning(). That call
 * may refuse the change while the spotted warning is up; otherwise it sets the icons, the sound
 * and the remembered type together.
 */
#include "game/hud/screens/HUDWarnings.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/hud/OptionalWidgets.h"

REGISTER_TYPE(HUDWarnings);

void HUDWarnings::Reflect(engine::Type<HUDWarnings>& type) {
    type.Field("_cautionRunning", &HUDWarnings::_cautionRunning)
        .Field("_cautionMissed", &HUDWarnings::_cautionMissed)
        .Field("_cautionBody", &HUDWarnings::_cautionBody)
        .Field("_cautionKill", &HUDWarnings::_cautionKill)
        .Field("_cautionDamage", &HUDWarnings::_cautionDamage)
        .Field("_spotted", &HUDWarnings::_spotted)
        .Field("_cautionSound", &HUDWarnings::_cautionSound)
        .Field("_dangerSound", &HUDWarnings::_dangerSound);
}

void HUDWarnings::AddWarning(WarningType type, int id) {
    if (const auto listed = std::ranges::find(_warnings, id, &Warning::Id); listed != _warnings.end()) {
        // Only the type changes, so the display may not follow. With 7 added before 9 the list is
        // 9, 7, and a new type for 7 stays behind that of 9.
        listed->Type = type;
    } else {
        _warnings.insert(_warnings.begin(), {type, id});
    }
    UpdateWarning();
}

void HUDWarnings::RemoveWarning(int id) {
    std::erase_if(_warnings, [id](const Warning& warning) { return warning.Id == id; });
    UpdateWarning();
}

void HUDWarnings::UpdateWarning() {
    SetWarning(_warnings.empty() ? WarningType::None : _warnings.front().Type);
}

void HUDWarnings::SetWarning(WarningType type) {
    // Holds the spotted warning against a newer caution and against a repeat of itself, so its
    // sound is not started again. An empty list yields None, which passes and releases the hold.
    if (type != WarningType::None && _currentWarning == WarningType::Spotted) return;
    GameScreen::ShowIfSet(_cautionRunning, type == WarningType::CautionRunning);
    GameScreen::ShowIfSet(_cautionMissed, type == WarningType::CautionMissed);
    GameScreen::ShowIfSet(_cautionBody, type == WarningType::CautionBody);
    GameScreen::ShowIfSet(_cautionKill, type == WarningType::CautionKill);
    GameScreen::ShowIfSet(_cautionDamage, type == WarningType::CautionDamage);
    GameScreen::ShowIfSet(_spotted, type == WarningType::Spotted);
    PlaySound(type);
    _currentWarning = type;
}

void HUDWarnings::PlaySound(WarningType type) {
    const auto source = GetComponent<engine::AudioSource>();
    // Without a source on this object the spotted sound is skipped too, although the audio manager
    // plays it.
    if (!source) return;
    if (type == WarningType::None) {
        source->Stop();
    } else if (type == WarningType::Spotted) {
        AudioManager::Instance()->PlayAudio("被发现", false, 1);
    } else {
        Framework::AudioSourceExtensions::PlayOneShot(*source, _cautionSound);
    }
}
