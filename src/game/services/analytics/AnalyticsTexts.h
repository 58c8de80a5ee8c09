#pragma once

#include <string>

class LevelData;
class WeaponData;

/// The compact descriptions of the player's progress that analytics events carry. Whatever is missing reads as 0 or
/// "None".
namespace AnalyticsTexts {

/// The wins, from 150 on in tens.
int WinsBucket(const LevelData& level);
/// Below `initial` the value itself, else the highest `initial` times a power of `ratio` that it reaches.
int GetBucket(int value, int initial, int ratio);
/// "R" and "M" for the first two repetition levels.
std::string RepetitionPrefix(int number);

/// "007": the level's number, or its wins for a kind that is played again and again.
std::string GetLevelNumber(const LevelData& level);
/// "0_N"
std::string GetRegionAndType(const LevelData& level);
/// "0_N_007"
std::string GetLevelDesc(const LevelData& level);
std::string CurrentLevelDesc();
/// "0_N007S001R012M000"
std::string TopLevelsDesc();
/// The weapon's name, level and the levels of its parts.
std::string GetWeaponText(const WeaponData& weapon);
std::string SelectedWeaponText();

}  // namespace AnalyticsTexts
