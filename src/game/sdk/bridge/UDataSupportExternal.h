#pragma once

#include <string>

class UDataSupport;
namespace engine {
class SceneObject;
}

/// Item texts from the data tables, two object utilities, and the code of the level that the SDK layer reports.
namespace UDataSupportExternal {

inline int currentGameLevel = 0;

/// Sets `currentGameLevel` from the selected region and level.
void SetGameLevel(int repetitionIndex = 0);
/// Does nothing: the level code is read from `currentGameLevel`.
inline void GetGameLevel() {}

inline int GetItemMaxLevel(const UDataSupport& /*uds*/, int /*itemId*/) {
    return 40;
}
bool IsItemMaxLevel(const UDataSupport& uds, int itemId);
inline void OneKeyUpgradeItem(UDataSupport& /*uds*/, int /*itemId*/) {}
std::string GetIcon(int itemId);
std::string GetDescribe(int itemId);
inline std::string GetDetails(int /*itemId*/) {
    return "";
}

void DeleteAllChildren(engine::SceneObject& trans);
/// Also of all its descendants.
void SetLayer(engine::SceneObject& go, int layer);

}  // namespace UDataSupportExternal

struct MyRankData {
    int myScore = 0;
    int myRank = 0;
};
