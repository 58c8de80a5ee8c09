#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/content/levels/LevelData.h"

class WeaponData;

/// What both mission browsers, the live one and the canvas one, do with the player's selection.
namespace Menu::MissionSelection {

/// The weapon the selected mission will be played with.
engine::Ref<WeaponData> MissionWeapon();
/// Selects the region that many places on; nothing past either end.
void StepRegion(int step);
/// Selects the mission that many places on among those reached; nothing past either end.
void StepMission(int step);
/// -1 when the level is not among those reached.
int BrowsableIndex(const LevelData& level, int* count);
/// The coins of a win, with the running boost's share after a "+".
std::string RewardText(const std::string& format, int coins);
bool IsRepetitionLike(const LevelData& level);
/// A weapon of the mission still has to download.
bool WeaponAwaitsDownload(const LevelData& level);
/// Selects the region of a page that the player brought to the middle; nothing for anything else.
void SelectCentredRegion(const engine::Ref<engine::SceneObject>& page);
/// When the selected region lies past the last one open, the last one open.
void SelectReachableRegion();
/// Calls `refresh` on every change of the selection, a win, an unlocked region and a cached bundle, for as long as
/// `owner` lives or until `StopListening`.
void Listen(engine::Component& owner, std::function<void()> refresh);
void StopListening(const engine::Component& owner);

}  // namespace Menu::MissionSelection
