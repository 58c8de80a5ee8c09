// Profile: its section of the save document, and the import of the older layout.

#include "game/app/App.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/events/wanted/WantedControl.h"

namespace UserSelf {
namespace {

namespace SaveUtils = Framework::SaveUtils;

/// The older layout kept the first region's levels under these ids, here in the order of the levels.
constexpr std::string_view kOldNormalLevelIds[] = {"27ab7164", "d770d312", "88950429", "7939d675", "155c235f",
                                                   "61425289", "69fe7293", "cbcf6b0b", "f0efb2c4", "8c0d51f6",
                                                   "7df472b2", "32f5c055", "cea7a53c", "fdc26f59", "71d2cd8b"};
// One entry, which RemapOldRepetitionLevelId also uses as its target, so it must stay first.
constexpr std::string_view kOldRepetitionLevelIds[] = {"13c26d8d"};

// Two old ids stand for the same level: this one is turned into the listed id, and others pass
// through unchanged.
std::string RemapOldRepetitionLevelId(const std::string& id) {
    return id == "f5c3266f" ? std::string(kOldRepetitionLevelIds[0]) : id;
}

}  // namespace

// Builds the section from the current state without changing the profile. A tag added here needs
// its counterpart in Load.
Framework::SaveValue Profile::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::Regions, _regions.Save(document));
    save.Set(SaveTag::Inventory, _inventory.Save(document));
    // References are saved as unique ids and looked up again in Load, so an id must stay the same
    // between versions of the content.
    if (_selectedWeapon) save.Set(SaveTag::SelectedWeapon, _selectedWeapon->UniqueId());
    if (_lastSelectedWeapon) save.Set(SaveTag::LastSelectedWeapon, _lastSelectedWeapon->UniqueId());
    // Saves the moment when the next unit is due rather than the time left, so that time spent
    // away from the game counts towards recharging.
    save.Set(SaveTag::NextEnergyTime, SaveUtils::SaveDateTime(_energy.DueTime()));
    save.Set(SaveTag::NextPVPEnergyTime, SaveUtils::SaveDateTime(_pvpEnergy.DueTime()));
    save.Set(SaveTag::TimeToReceiveGifts, SaveUtils::SaveDateTime(_timeToReceiveGifts));
    save.Set(SaveTag::TotalPlayingTime, SaveUtils::SaveTimeSpan(_totalPlayingTime));
    save.Set(SaveTag::XPLevel, _xpLevel);
    save.Set(SaveTag::XP, _xp);
    save.Set(SaveTag::CreationDateTime, SaveUtils::SaveDateTime(_creationDateTime));
    if (_regionUnlockNotify) save.Set(SaveTag::RegionUnlockNotify, _regionUnlockNotify->UniqueId());
    SaveGiftsAndNotices(save);
    // The board is not part of the profile but is stored in its section. Without a board the tag
    // is left out, and Load then skips it.
    if (const auto board = App::GetWantedControl()) save.Set(SaveTag::Wanted, board->Save(document));
    save.Set(SaveTag::HasSeenWantedTutorialPopup, _hasSeenWantedTutorialPopup);
    save.Set(SaveTag::HasSeenSilencerTutorial, _hasSeenSilencerTutorial);
    save.Set(SaveTag::HasSeenSilencerReminder, _hasSeenSilencerReminder);
    return save;
}

void Profile::SaveGiftsAndNotices(Framework::SaveObject& save) const {
    save.Set(SaveTag::NumberOfOutOfEnergy, _numberOfOutOfEnergy);
    save.Set(SaveTag::NumberOfEnergyRefills, _numberOfEnergyRefills);
    save.Set(SaveTag::NumberOfGiftedSC, _numberOfGiftedSC);
    save.Set(SaveTag::NumberOfGiftedPowerUps, _numberOfGiftedPowerUps);
    save.Set(SaveTag::PendingSCGift, _pendingSCGift);
    save.Set(SaveTag::PendingUpgradeGift, _pendingUpgradeGift);
    save.Set(SaveTag::PendingFrustrationGift, _pendingFrustrationGift);
    // Goes through SaveEnum and has to be read with LoadEnum.
    save.Set(SaveTag::PendingPowerupGift, SaveUtils::SaveEnum(_pendingPowerupGift));
    save.Set(SaveTag::BetterWeaponNeededNotify, _betterWeaponNeededNotify);
    save.Set(SaveTag::ArsenalNotify, _arsenalNotify);
    save.Set(SaveTag::StarterPackNotify, _starterPackNotify);
    save.Set(SaveTag::MultiKillNotify, _multiKillNotify);
    save.Set(SaveTag::DailyMissionNotify, _dailyMissionNotify);
    save.Set(SaveTag::SpecOpsNotify, _specOpsNotify);
    save.Set(SaveTag::NumberOfHeadshots, _numberOfHeadShots);
    save.Set(SaveTag::HasReceivedFacebookGems, _hasReceivedFacebookGems);
}

// Order matters. Regions and inventory come first, because the weapon check asks for ownership and
// the import of older data works on the regions. CheckLoad comes before LegacyLoad, so experience
// is rebuilt from values already in range.
void Profile::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return;
    _regions.Load(save[SaveTag::Regions], document);
    _inventory.Load(save[SaveTag::Inventory], document);
    _selectedWeapon = GetWeaponData(save[SaveTag::SelectedWeapon].ToText());
    _lastSelectedWeapon = GetWeaponData(save[SaveTag::LastSelectedWeapon].ToText());
    // Follows the inventory, since amount changes raised while that loads reach the rechargers;
    // the saved due times then have the last word.
    LoadTimes(save);
    // Assigned directly and not through SetXPLevel, which would pay the level-up rewards again on
    // each load.
    _xpLevel = save[SaveTag::XPLevel].ToInt();
    _xp = save[SaveTag::XP].ToInt();
    _regionUnlockNotify = _regions[save[SaveTag::RegionUnlockNotify].ToText()];
    LoadGiftsAndNotices(save);
    // Both are needed: a board to load into and a saved entry, so an older save leaves the board
    // as it is.
    if (const auto board = App::GetWantedControl(); board && save.Has(SaveTag::Wanted)) {
        engine::Guarded(board, [&] { board->Load(save[SaveTag::Wanted], document); });
    }
    _hasSeenWantedTutorialPopup = save[SaveTag::HasSeenWantedTutorialPopup].ToBool();
    _hasSeenSilencerTutorial = save[SaveTag::HasSeenSilencerTutorial].ToBool();
    _hasSeenSilencerReminder = save[SaveTag::HasSeenSilencerReminder].ToBool();
    CheckLoad();
    LegacyLoad(save, document);
}

void Profile::LoadTimes(const Framework::SaveValue& save) {
    // Read once, so that the defaults below agree with each other.
    const engine::DateTime now = AppDateTime::UtcNow();
    _energy.SetDueTime(SaveUtils::LoadDateTime(save[SaveTag::NextEnergyTime], now));
    _pvpEnergy.SetDueTime(SaveUtils::LoadDateTime(save[SaveTag::NextPVPEnergyTime], now));
    // Defaults to the far date, not to now, because a save without this value would otherwise make
    // gifts due at once.
    _timeToReceiveGifts = SaveUtils::LoadDateTime(save[SaveTag::TimeToReceiveGifts], NoGiftsDue());
    _totalPlayingTime = SaveUtils::LoadTimeSpan(save[SaveTag::TotalPlayingTime]);
    _creationDateTime = SaveUtils::LoadDateTime(save[SaveTag::CreationDateTime], now);
}

void Profile::LoadGiftsAndNotices(const Framework::SaveValue& save) {
    _numberOfOutOfEnergy = save[SaveTag::NumberOfOutOfEnergy].ToInt();
    _numberOfEnergyRefills = save[SaveTag::NumberOfEnergyRefills].ToInt();
    _numberOfGiftedSC = save[SaveTag::NumberOfGiftedSC].ToInt();
    _numberOfGiftedPowerUps = save[SaveTag::NumberOfGiftedPowerUps].ToInt();
    _pendingSCGift = save[SaveTag::PendingSCGift].ToInt();
    _pendingFrustrationGift = save[SaveTag::PendingFrustrationGift].ToBool();
    _pendingUpgradeGift = save[SaveTag::PendingUpgradeGift].ToBool();
    _pendingPowerupGift = SaveUtils::LoadEnum<Player::Powerup::Powerups>(save[SaveTag::PendingPowerupGift]);
    _betterWeaponNeededNotify = save[SaveTag::BetterWeaponNeededNotify].ToBool();
    _arsenalNotify = save[SaveTag::ArsenalNotify].ToBool();
    _starterPackNotify = save[SaveTag::StarterPackNotify].ToBool();
    _multiKillNotify = save[SaveTag::MultiKillNotify].ToBool();
    _dailyMissionNotify = save[SaveTag::DailyMissionNotify].ToBool();
    _specOpsNotify = save[SaveTag::SpecOpsNotify].ToBool();
    _numberOfHeadShots = save[SaveTag::NumberOfHeadshots].ToInt();
    _hasReceivedFacebookGems = save[SaveTag::HasReceivedFacebookGems].ToBool();
}

void Profile::CheckLoad() {
    // A weapon that is not owned may stay selected if it has HasWatchVideo. No selection at all is
    // left alone too.
    if (_selectedWeapon && !_selectedWeapon->Owned() && !_selectedWeapon->HasWatchVideo()) {
        _selectedWeapon = FirstSelectableWeapon();
    }
    // The level is corrected first because the limit for experience depends on it. A saved level 0
    // becomes 1, and if that level needs 100 points, a saved 250 becomes 99.
    _xpLevel = engine::Clamp(_xpLevel, 1, MaxXPLevel());
    _xp = std::min(_xp, XPToNextLevel() - 1);
}

// Runs on every load, not just for old saves; the tags that are present decide what is imported.
// It needs at least one region.
void Profile::LegacyLoad(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    RegionData& firstRegion = *_regions[0];
    // The ids are matched to levels by their order in the table, so the table must not be sorted
    // or extended in the middle.
    if (save.Has("Levels")) {
        firstRegion.NormalLevels().LegacyLoad(save["Levels"], document, kOldNormalLevelIds);
        firstRegion.SetSelectedLevelType(LevelData::Type::Normal);
    }
    firstRegion.RepetitionLevels().LegacyLoad(save["RepetitionLevels"], document, kOldRepetitionLevelIds,
                                              RemapOldRepetitionLevelId);
    // Without a saved level, experience is worked out again from the wins, which were loaded or
    // imported above.
    if (!save.Has(SaveTag::XPLevel)) RebuildExperience();
    // LoadTimes has already put in the present time. The creation date of the save file is a
    // closer answer, with now as its fallback.
    if (!save.Has(SaveTag::CreationDateTime)) {
        _creationDateTime =
            Framework::SaveDocument::GetCreationDateUtc(App::TraditionalFilePath(), AppDateTime::UtcNow());
    }
}

// Wins are replayed through SetXP, so level-ups pay their rewards and raise their events on the
// way. If a win gives 20 points and level 1 needs 50, three wins end at level 2 with 10 points, as
// long as the rewards add none.
void Profile::RebuildExperience() {
    _xpLevel = 1;
    _xp = 0;
    // False only at the top level with the points at their cap, where SetXP could add nothing
    // more.
    const auto canGain = [this] { return _xpLevel < MaxXPLevel() || _xp < XPToNextLevel() - 1; };
    for (const engine::Ref<LevelData>& level : _regions.AllLevels()) {
        // A repetition level counts each win, while another level counts once if completed and
        // otherwise not at all.
        const int wins = level->IsRepetition() ? level->NumberOfWins() : level->IsCompleted();
        // The base reward alone is used, so experience from headshots is not restored.
        const int xpPerWin = wins > 0 ? level->BaseMissionReward().XP() : 0;
        // The count comes from the file, so stop as soon as more wins can change nothing.
        for (int win = 0; win < wins && xpPerWin > 0 && canGain(); ++win) SetXP(_xp + xpPerWin);
    }
}

}  // namespace UserSelf
