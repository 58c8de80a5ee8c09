/*
 * Chooses the running stage of a timed event and saves the event's one flag. Each stage parses its
 * expiry text on first use and caches the date; OrderedSubEvents sorts the stages by it, and
 * CurrentSubEvent takes the first that has not expired, which also decides the level that
 * LevelData returns.
 */
#include "game/events/timed/TimeLimitedEventData.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/generated/RepetitionLevelData.h"

REGISTER_TYPE(TimeLimitedEventData);

void TimeLimitedSubEventData::Reflect(engine::Type<TimeLimitedSubEventData>& type) {
    type.Field("_levelData", &TimeLimitedSubEventData::_levelData)
        .Field("_prizeWeapon", &TimeLimitedSubEventData::_prizeWeapon)
        .Field("_expiresAt", &TimeLimitedSubEventData::_expiresAt);
}

void TimeLimitedSubEventData::SetStringExpiresAt(std::string text) {
    _expiresAt = std::move(text);
    // Dropping the cached date makes the next ExpiresAt parse the new text.
    _dateExpiresAt.reset();
}

engine::DateTime TimeLimitedSubEventData::ExpiresAt() const {
    if (!_dateExpiresAt) {
        // A date that cannot be read ends the stage rather than letting it run for ever.
        const std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(_expiresAt);
        // The earliest date also sorts an unreadable stage to the front, and it is cached like a
        // readable one.
        _dateExpiresAt =
            parsed ? parsed->ToUniversalTime() : engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    }
    return *_dateExpiresAt;
}

bool TimeLimitedSubEventData::IsExpired() const {
    // Without a valid clock every stage counts as expired. The comparison is strict, so a stage
    // still runs at its exact expiry moment.
    return AppDateTime::Invalid() || ExpiresAt() < AppDateTime::UtcNow();
}

int TimeLimitedSubEventData::LastUnlockedMission() const {
    // Counted from one: no wins give mission 1, two wins give mission 3.
    return _levelData->NumberOfWins() + 1;
}

void TimeLimitedEventData::Reflect(engine::Type<TimeLimitedEventData>& type) {
    using Self = TimeLimitedEventData;
    type.Field("_eventId", &Self::_eventId)
        .Field("_pinTitle", &Self::_pinTitle)
        .Field("_pinTitleColor", &Self::_pinTitleColor)
        .Field("_pinTexture", &Self::_pinTexture)
        .Field("_levelTexture", &Self::_levelTexture)
        .Field("_levelBrief", &Self::_levelBrief)
        .Field("_screenTitle", &Self::_screenTitle)
        .Field("_tierRequirement", &Self::_tierRequirement)
        .Field("_subevents", &Self::_subevents);
}

std::vector<TimeLimitedSubEventData*> TimeLimitedEventData::OrderedSubEvents() {
    if (_subevents.empty()) throw std::logic_error("The event " + _eventId + " has no sub-events");
    std::vector<TimeLimitedSubEventData*> ordered;
    ordered.reserve(_subevents.size());
    for (TimeLimitedSubEventData& subevent : _subevents) ordered.push_back(&subevent);
    // Stages with equal dates keep their listed order. The pointers lead into _subevents, so they
    // last only until that vector changes.
    std::ranges::stable_sort(ordered, {}, [](const TimeLimitedSubEventData* s) { return s->ExpiresAt(); });
    return ordered;
}

TimeLimitedSubEventData& TimeLimitedEventData::CurrentSubEvent() {
    const std::vector<TimeLimitedSubEventData*> ordered = OrderedSubEvents();
    const auto running = std::ranges::find_if(ordered, [](const auto* s) { return !s->IsExpired(); });
    // With stages ending on days 1, 8 and 15, day 10 gives the third; so does day 20, since the
    // latest stage stands in once all have ended.
    return running != ordered.end() ? **running : *ordered.back();
}

std::vector<engine::Ref<WeaponData>> TimeLimitedEventData::AllWeapons() const {
    std::vector<engine::Ref<WeaponData>> weapons;
    weapons.reserve(_subevents.size());
    // This keeps the listed order, not the expiry order, and a weapon that two stages share
    // appears twice.
    for (const TimeLimitedSubEventData& subevent : _subevents) weapons.push_back(subevent.PrizeWeapon());
    return weapons;
}

engine::Ref<LevelData> TimeLimitedEventData::LevelData() {
    return CurrentSubEvent().LevelData();
}

void TimeLimitedEventData::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    // A save without the key leaves the flag as it was.
    if (save.IsObject() && save.Has(SaveTag::HasEverEntered)) _hasEverEntered = save[SaveTag::HasEverEntered].ToBool();
}

Framework::SaveValue TimeLimitedEventData::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::HasEverEntered, _hasEverEntered);
    return save;
}
