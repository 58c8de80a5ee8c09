#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "game/app/save/ISaveable.h"

class LevelData;
class RepetitionLevelData;
class WeaponData;

namespace engine {
class Texture;
}

/// One stage of an event: a repeatable level that pays a prize weapon once it has been won often enough before its
/// expiry.
class TimeLimitedSubEventData {
public:
    static void Reflect(engine::Type<TimeLimitedSubEventData>& type);

    engine::Ref<RepetitionLevelData> LevelData() const { return _levelData; }
    engine::Ref<WeaponData> PrizeWeapon() const { return _prizeWeapon; }
    int WinsToComplete() const { return _winsToComplete; }
    void SetWinsToComplete(int wins) { _winsToComplete = wins; }
    /// Forgets the parsed date.
    void SetStringExpiresAt(std::string text);
    const std::string& StringExpiresAt() const { return _expiresAt; }
    /// UTC. A text without an offset is the device's local time; one that does not parse has long expired.
    engine::DateTime ExpiresAt() const;
    /// Also while the trusted clock is not validated.
    bool IsExpired() const;
    int LastUnlockedMission() const;
    bool IsComplete() const { return WinsToComplete() < LastUnlockedMission(); }

private:
    engine::Ref<RepetitionLevelData> _levelData;
    engine::Ref<WeaponData> _prizeWeapon;
    std::string _expiresAt;
    mutable std::optional<engine::DateTime> _dateExpiresAt;
    int _winsToComplete = 0;
};

/// A short campaign of repeatable missions with prize weapons. Its stages run one after another in the order of their
/// expiries.
class TimeLimitedEventData : public engine::Asset, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, HasEverEntered);

    static void Reflect(engine::Type<TimeLimitedEventData>& type);

    const std::string& EventId() const { return _eventId; }
    const std::string& PinTitle() const { return _pinTitle; }
    engine::Color PinTitleColor() const { return _pinTitleColor; }
    engine::Ref<engine::Texture> PinTexture() const { return _pinTexture; }
    engine::Ref<engine::Texture> LevelTexture() const { return _levelTexture; }
    const std::string& LevelBrief() const { return _levelBrief; }
    const std::string& ScreenTitle() const { return _screenTitle; }
    int TierRequirement() const { return _tierRequirement; }
    std::vector<TimeLimitedSubEventData>& Subevents() { return _subevents; }
    const std::vector<TimeLimitedSubEventData>& Subevents() const { return _subevents; }

    /// By expiry, the earliest first; equal ones keep their authored order.
    std::vector<TimeLimitedSubEventData*> OrderedSubEvents();
    TimeLimitedSubEventData& First() { return *OrderedSubEvents().front(); }
    TimeLimitedSubEventData& Last() { return *OrderedSubEvents().back(); }
    /// The first stage that has not expired, else the last one to expire.
    TimeLimitedSubEventData& CurrentSubEvent();
    /// Every stage's prize, in authored order.
    std::vector<engine::Ref<WeaponData>> AllWeapons() const;

    engine::Ref<::LevelData> LevelData();
    engine::Ref<WeaponData> PrizeWeapon() { return CurrentSubEvent().PrizeWeapon(); }
    engine::DateTime ExpiresAt() { return CurrentSubEvent().ExpiresAt(); }
    bool IsExpired() { return CurrentSubEvent().IsExpired(); }
    int LastUnlockedMission() { return CurrentSubEvent().LastUnlockedMission(); }

    bool HasEverEntered() const { return _hasEverEntered; }
    void SetHasEverEntered(bool entered) { _hasEverEntered = entered; }

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnDisable() override { _hasEverEntered = false; }

private:
    std::string _eventId;
    std::string _pinTitle;
    engine::Color _pinTitleColor = engine::Color::White();
    engine::Ref<engine::Texture> _pinTexture;
    engine::Ref<engine::Texture> _levelTexture;
    std::string _levelBrief;
    std::string _screenTitle;
    int _tierRequirement = 0;
    std::vector<TimeLimitedSubEventData> _subevents;
    bool _hasEverEntered = false;
};
