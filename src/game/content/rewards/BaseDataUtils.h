#pragma once

#include <vector>

#include "game/content/items/LItemData.h"

/// Scales reward lines with the player's progress and hands them out.
class BaseDataUtils {
public:
    /// Coins grow with progress; any other item stays as it is.
    static int CountMulByLevel(int itemId, int amount);
    /// A tenth more for each special operation won in the unlocked regions.
    static int ScaleByProgress(int amount, bool asIfAllWon = false);
    static void AddLItemData(const std::vector<LItemData>& lines);
};
