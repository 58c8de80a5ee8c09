/*
 * Turns a signed item change into a spend or a grant on the installed bridge.
 */
#include "game/tools/UInnerDataManager.h"

#include <climits>
#include <stdexcept>

namespace UInnerDataManager {

UDataSupport& Bridge() {
    if (!UDataSupport::Instance()) throw std::logic_error("the game-data bridge is not installed");
    return *UDataSupport::Instance();
}

bool ChangeItemCount(int itemId, int changedCount) {
    // INT_MIN is refused because negating it would overflow; -5 spends 5.
    if (changedCount < 0) return changedCount != INT_MIN && Bridge().UseItemCount(itemId, -changedCount);
    Bridge().AddItemCount(itemId, changedCount);
    return true;
}

}  // namespace UInnerDataManager
