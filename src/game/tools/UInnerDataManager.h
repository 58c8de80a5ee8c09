#pragma once

#include "game/tools/UDataSupport.h"

/// What the SDK layer calls to reach the installed UDataSupport. Everything throws while none is installed.
namespace UInnerDataManager {

UDataSupport& Bridge();

inline void OpenLevel(int levelTo) {
    Bridge().OpenLevel(levelTo);
}
inline int MaxLevel() {
    return Bridge().PassedGameLevel();
}
inline int CurrentLevel() {
    return Bridge().CurrentGameLevel();
}
inline bool IsGaming() {
    return Bridge().IsGaming();
}
inline std::string PakcageData() {
    return Bridge().GetPakcageData();
}
inline int GetItemLevel(int itemId) {
    return Bridge().GetItemLevel(itemId);
}
inline void UpgradeItemLevel(int itemId, int levelUp) {
    Bridge().UpgradeItemLevel(itemId, levelUp);
}
inline int GetItemCount(int itemId) {
    return Bridge().GetItemCount(itemId);
}
inline std::string GetItemName(int itemId) {
    return Bridge().GetItemName(itemId);
}

/// Adds or takes. False when there is not enough to take.
bool ChangeItemCount(int itemId, int changedCount);

}  // namespace UInnerDataManager
