// App: the whole game as one save document.

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/app/App.h"
#include "game/app/prefs/CustomPrefs.h"
#include "game/app/remoteoffer/RemoteOffer.h"
#include "game/app/save/FileSystemFinder.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/events/wanted/WantedPinTutorialInteractor.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/offers/Offers.h"
#include "game/offers/banners/StartupBannerControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/cloud/CloudSave.h"
#include "game/services/cloud/CloudSaveReminderScheduler.h"
#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"
#include "game/store/Store.h"

using Framework::SaveDocument;

namespace {

// In bytes. A GUID's 32 hexadecimal digits also make 16 bytes, which lets the two be combined byte
// for byte.
constexpr std::size_t kSaveKeySize = 16;
/// Only that there is a key reaches the file.
const engine::Setting<std::string> kSaveKey("save.key", "kelvora-savegame");

// The file has the same name in each folder, so the save locations differ by folder alone.
std::string SavePathIn(const std::string& folder) {
    return engine::path::Combine(folder, "savegame");
}

// No document counts as level -1, so a readable save at level 0 still beats a missing one.
int PlayerLevelOf(const std::optional<SaveDocument>& document) {
    return App::GetPlayerLevel(document ? &document->Root() : nullptr);
}

/// An older location wins only with a strictly higher level; among equals, the earliest. One that is the save folder
/// itself (the desktop's) reads the main save again, which never wins over it.
std::optional<SaveDocument> BestDocument(std::optional<SaveDocument> best) {
    // Collected for the log only; the choice itself is made in the loop.
    std::vector<int> levels;
    if (best) levels.push_back(PlayerLevelOf(best));
    // The order decides ties. With the main save at level 5 and the older ones at 5, 7, 7 and
    // none, the first 7 wins: it beats 5, and the second 7 is not strictly higher.
    for (const std::string& path :
         {App::InternalFilePath(), App::ExternalFilePath(), App::TraditionalFilePath(), App::NoMountFilePath()}) {
        std::optional<SaveDocument> older = App::GetDocumentFromPath(path);
        // The level must be read before the move below empties the document.
        if (older) levels.push_back(PlayerLevelOf(older));
        // A document that stores no level also counts as -1, so it is not taken even when there is
        // no best yet.
        if (PlayerLevelOf(older) > PlayerLevelOf(best)) best = std::move(older);
    }
    std::ranges::sort(levels, std::greater());
    engine::Log::Info("LoadGame: non-null docs: {}", levels.size());
    engine::Log::Info("LoadGame: Player Level docs: {}", fmt::join(levels, ", "));
    return best;
}

/// The 16 bytes of 32 hexadecimal digits, with or without dashes; empty for any other text.
std::string GuidBytes(const std::string& text) {
    // Dashes are dropped wherever they stand; their positions are not checked.
    const std::string digits = engine::text::Replace(text, "-", "");
    // Checking length and digits first means `std::stoi` below never meets text it would throw on.
    const bool isGuid =
        digits.size() == 2 * kSaveKeySize && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    std::string bytes;
    // For text that is no GUID the condition fails at once, and the result stays empty.
    for (std::size_t at = 0; isGuid && at < digits.size(); at += 2) {
        // Two digits make one byte: "1f" becomes 31.
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

// Pairs each tag with the object that reads and writes that section. `Save` and `Load` call
// through every entry without a null test, so the absent managers must be gone from the list by
// then. It is rebuilt on each call and takes the profile's raw pointer, so it must not be kept
// across `CreateProfile`. A changed tag makes the section in existing saves unreachable.
App::Saveables App::saveables() const {
    return Utils::Compact(Saveables{
        {SaveTag::UserProfile, _userProfile.get()},
        {SaveTag::Store, GetStore()},
        {SaveTag::Offers, GetOffers()},
        {SaveTag::DailyBonus, GetDailyBonus()},
        {SaveTag::DailyMission, GetDailyMission()},
        {SaveTag::StartupBanners, StartupBanner()},
        {SaveTag::RemoteOffer, GetRemoteOffer()},
        {SaveTag::FinishLevelRewardVideoInteractor, GetFinishLevelRewardVideoInteractor()},
        {SaveTag::TurnOnNotificationsOfferInteractor, GetTurnOnNotificationsOfferInteractor()},
        {SaveTag::TimeLimitedEventInteractor, GetTimeLimitedEventInteractor()},
        {SaveTag::CloudSaveReminderScheduler, GetCloudSaveReminderScheduler()},
        {SaveTag::WantedPinTutorialInteractor, GetWantedPinTutorialInteractor()},
        {SaveTag::HelpsToReachSecondCity, GetHelpsToReachSecondCity()},
        {SaveTag::RewardBoostInteractor, GetRewardBoostInteractor()},
        {SaveTag::TournamentManager, GetTournamentManager()},
    });
}

std::string App::SaveFilePath() {
    return SavePathIn(FileSystemFinder::GetFilePath());
}

std::string App::InternalFilePath() {
    return SavePathIn(FileSystemFinder::InternalDataPath());
}

std::string App::ExternalFilePath() {
    return SavePathIn(FileSystemFinder::ExternalDataPath());
}

std::string App::TraditionalFilePath() {
    return SavePathIn(engine::Device::Get().persistentDataPath);
}

std::string App::NoMountFilePath() {
    return SavePathIn(FileSystemFinder::NoMountDataPath());
}

// Cuts a longer setting or pads a shorter one with zero bytes, so the key has 16 bytes whatever
// the setting's length.
std::string App::DefaultSaveGameKey() {
    std::string key = kSaveKey.Get();
    key.resize(kSaveKeySize);
    return key;
}

// Mixes the user's id into the default key by exclusive or: a key byte 0x41 and an id byte 0x1f
// give 0x5e. An id that is not a GUID yields no bytes and leaves the default key as it is.
// `GuidBytes` returns 16 bytes or none, so the index stays inside the key.
std::string App::SaveGameKeyFromUserId(const std::string& userId) {
    std::string key = DefaultSaveGameKey();
    for (std::size_t at = 0; const char byte : GuidBytes(userId)) key[at++] ^= byte;
    return key;
}

// Does nothing and answers false before `LoadGame` has finished and after `SaveAndReset`. Without
// that gate, a half-loaded or outdated state could replace the file.
bool App::SaveGame() {
    return Instance() && Instance()->_canSave && Instance()->WriteSave(CreateGameSaveDocument(), SaveGameKey());
}

// First tries to set aside each save that could not be read, and forgets those for which that
// succeeded. While one remains nothing is written, so a file that failed to load is not
// overwritten by a new game.
bool App::WriteSave(const SaveDocument& document, const std::optional<std::string>& key) {
    std::erase_if(_unreadableSaves, SaveDocument::SetAside);
    return _unreadableSaves.empty() && document.Save(SaveFilePath(), key);
}

SaveDocument App::CreateGameSaveDocument() {
    SaveDocument document;
    Instance()->Save(document);
    return document;
}

// Each section may use the document while it saves itself; the finished root goes in last, by
// move. The build number is left out when there is no build information.
void App::Save(SaveDocument& document) const {
    Framework::SaveObject root;
    root.Set(SaveTag::CustomPrefs, CustomPrefs::Save());
    for (const auto& [tag, saveable] : saveables()) root.Set(tag, saveable->Save(document));
    Framework::SaveObject groups;
    for (const auto& [test, group] : _abTestsGroups) groups.Set(test, group);
    root.Set(SaveTag::ABTestsGroups, std::move(groups));
    root.Set(SaveTag::UseTouchControl, _useTouchControls);
    if (GetBuildInfo()) root.Set(SaveTag::BuildNumber, BuildNumber());
    document.SetRoot(std::move(root));
}

void App::UploadGame(bool solvingConflict) {
    GetCloudSave()->Upload(CreateGameSaveDocument().Root(), User()->XPLevel(), solvingConflict);
}

// Replaces the local game with the given document, written without a key, and restarts through the
// scene "Resetter". If the write fails, the running game goes on and can still save.
bool App::SaveAndReset(const SaveDocument* document) {
    if (!document) {
        engine::Log::Error("Could not load game");
        return false;
    }
    if (!Instance()->WriteSave(*document, std::nullopt)) return false;
    // From here the game in memory is out of date; a later `SaveGame` would overwrite the document
    // just written.
    Instance()->_canSave = false;
    engine::Scenes::Load("Resetter");
    return true;
}

// The pointer is into the document, so it is valid only as long as the document lives.
const Framework::SaveObject* App::DocRoot(const SaveDocument* document) {
    return document ? &document->Root() : nullptr;
}

// Tries the current key first, then the default one, so a save written under the default key still
// opens for a user whose key differs.
std::optional<SaveDocument> App::GetDocumentFromPath(const std::string& path) {
    std::optional<SaveDocument> document = SaveDocument::Load(path, SaveGameKey());
    return document ? std::move(document) : SaveDocument::Load(path, DefaultSaveGameKey());
}

// Answers -1 for no root and for a root without a level, which ranks both below any real level.
int App::GetPlayerLevel(const Framework::SaveObject* root) {
    if (!root) return -1;
    return (*root)[SaveTag::UserProfile].Entries().Get(UserSelf::Profile::SaveTag::XPLevel, -1).ToInt();
}

// Only the main save's read reports into `_unreadableSaves`; an older location that fails to load
// does not hold up writing. Answers false when a new game was begun.
bool App::LoadGame() {
    const std::optional<SaveDocument> document =
        BestDocument(SaveDocument::Load(SaveFilePath(), SaveGameKey(), &_unreadableSaves));
    if (document) {
        Load(*document);
    } else {
        NewGame();
        // Tells a lost save from a first launch: either a file was there but unreadable, or the
        // preferences show earlier sessions.
        const bool lostASave = !_unreadableSaves.empty() || engine::Preferences::Get().HasKey(TotalSessionTimesKey);
        if (lostASave) Analytics::SaveGameReset("ReadError");
    }
    // Comes last, so an exception while loading leaves saving switched off.
    _canSave = true;
    return document.has_value();
}

// Destroys any earlier profile, and with it every pointer to it. The store must already be on the
// application object, since the profile is built with it.
void App::CreateProfile() {
    if (!_userProfileData) throw std::logic_error("The template \"App\" has no _userProfileData");
    engine::Log::Info("Creating the profile");
    _userProfile = std::make_unique<UserSelf::Profile>(*_userProfileData, *GetStore());
    engine::Log::Info("Created the profile");
}

void App::NewGame() {
    CreateProfile();
    _isFirstSession = true;
    if (GetCloudSave()) GetCloudSave()->ResetLocalMetadata();
}

// The profile has to exist before `saveables` is called, or its section would be skipped. The
// older `ChristmasInteractor` section is migrated ahead of the loop, so a section under the
// present tag is read after it.
void App::Load(const SaveDocument& document) {
    const Framework::SaveObject& root = document.Root();
    CreateProfile();
    if (root.Has(SaveTag::ChristmasInteractor) && GetTimeLimitedEventInteractor()) {
        engine::Guarded(
            this, [&] { GetTimeLimitedEventInteractor()->Migrate(root[SaveTag::ChristmasInteractor], document); });
    }
    CustomPrefs::Load(root[SaveTag::CustomPrefs]);
    for (const auto& section : saveables()) {
        // One section that cannot be read must not keep the others from loading.
        if (root.Has(section.first))
            engine::Guarded(this, [&] { section.second->Load(root[section.first], document); });
    }
    LoadABTests(root);
    // Must follow the sections, since loading the profile would otherwise put the saved energy
    // back over the full bar.
    if (HasBuildNumberChanged()) _userProfile->SetEnergy(_userProfile->MaxEnergy());
}

// A saved group wins over the one already assigned: assigned 1 and saved 2 gives 2. A test missing
// from the saved groups keeps its assigned one. A save with no groups at all puts the player in
// group 0, except in the touch-control tests.
void App::LoadABTests(const Framework::SaveObject& root) {
    const bool predatesTheTests = !root.Has(SaveTag::ABTestsGroups);
    for (auto& [test, group] : _abTestsGroups) {
        if (predatesTheTests && !IsTouchControlTest(test)) group = 0;
        group = root[SaveTag::ABTestsGroups].Entries().Get(test, group).ToInt();
    }
    const auto phoneGroup = static_cast<ABTestQuad>(_abTestsGroups.at(ABTest::TouchControlIphone));
    if (phoneGroup == ABTestQuad::B || phoneGroup == ABTestQuad::D) _useTouchControls = false;
    // The saved switch has the last word; the group's choice holds only when the save has none.
    _useTouchControls = root.Get(SaveTag::UseTouchControl, _useTouchControls).ToBool();
}
