/*
 * Puts a player's progress, weapons and money in place from a JSON file, and prints the progress
 * reached. Both commands first run the game until the app and its user exist, since they work on
 * that live profile. Each top-level entry of the file is applied in turn to the profile in memory,
 * and the game is saved once after the last one. A bad entry throws before that save.
 */
#include <fmt/format.h>

#include "apps/drive/Command.h"
#include "apps/play/Session.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/services/FileSystem.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"

namespace drive {
namespace {

// Earlier regions are unlocked by number, while levels are won only in the list that holds the
// named one. For level number 4 in region number 2, regions 0 and 1 are unlocked and that list's
// levels numbered up to 4 are won. This needs a region's number to be its index in the list.
void WinUpTo(UserSelf::RegionList& regions, const std::string& levelId) {
    const engine::Ref<LevelData> last = regions.FindUniqueIdLevel(levelId);
    if (!last) throw std::invalid_argument("there is no level " + levelId);
    for (int number = 0; number < last->Region()->Number(); ++number) regions[number]->UnlockRegion();
    for (const auto& level : *last->Region()->ListOf(last)) {
        // Completed levels are passed over, so that none is won a second time.
        if (level->Number() <= last->Number() && !level->IsCompleted()) level->Win();
    }
}

void GiveWeapon(UserSelf::Profile& user, const std::string& name, const engine::Json& partLevels) {
    const auto weapon = engine::Resources::Load<WeaponData>("Items/Weapons/" + name);
    if (!weapon) throw std::invalid_argument("there is no weapon " + name);
    weapon->SetAmount(1);
    for (const auto& [part, level] : partLevels.Members()) weapon->Upgrades().Set(part, level.AsInt());
    // Each weapon that can be selected replaces the one before, so the last such weapon visited
    // stays in hand.
    if (user.CanSelectWeapon(weapon)) user.SetSelectedWeapon(weapon);
}

void ApplyProfileEntry(UserSelf::Profile& user, const std::string& key, const engine::Json& value) {
    if (key == "coins") return user.SetSoftCurrency(value.AsInt());
    if (key == "diamonds") return user.SetHardCurrency(value.AsInt());
    if (key == "energy") return user.SetEnergy(value.AsInt());
    if (key == "arenaEnergy") return user.SetPVPEnergy(value.AsInt());
    // The device's copy; the rank server takes it at the next start.
    if (key == "arenaScore") return UPlayerUtils::Save("SavePVPScore", value.AsInt());
    if (key == "won") {
        for (const engine::Json& level : value.Items()) WinUpTo(user.Regions(), level.AsString());
    } else if (key == "weapons") {
        for (const auto& [name, partLevels] : value.Members()) GiveWeapon(user, name, partLevels);
    } else {
        // An unknown key stops the whole command, so that a misspelt entry does not go unnoticed.
        throw std::invalid_argument("a profile has no " + key);
    }
}

void ApplyProfile(Session& session, const Arguments& arguments) {
    session.RunUntil([] { return App::IsValid() && App::User(); }, "the game did not start");
    const engine::Json profile = engine::Json::Parse(engine::FileSystem::Get().ReadAll(arguments.Word(0)));
    for (const auto& [key, value] : profile.Members()) ApplyProfileEntry(*App::User(), key, value);
    App::SaveGame();
}

/// What only winning raises, in an order that never goes down: experience level, then experience.
void PrintProgress(Session& session, const Arguments&) {
    session.RunUntil([] { return App::IsValid() && App::User(); }, "the game did not start");
    const UserSelf::Profile& user = *App::User();
    fmt::print("progress: {} {}\n", user.XPLevel(), user.XP());
    std::fflush(stdout);
}

const Command ProfileCommand("profile FILE", "Set progress, weapons and money from a JSON file", ApplyProfile);
const Command ProgressCommand("progress", "Print the experience level and experience, which only winning raises",
                              PrintProgress);

}  // namespace
}  // namespace drive
