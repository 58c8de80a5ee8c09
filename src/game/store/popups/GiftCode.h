#pragma once

#include <string>
#include <vector>

#include "game/content/items/ItemID.h"

class StoreItemPackData;

/// Grants what the publisher's answer to a gift code lists.
class GiftCode {
public:
    /// Entries that make no sense are skipped. Saves the game, and answers the tip that lists what was granted.
    static std::string Redeem(const std::string& answer);

private:
    void Apply(const std::string& entry);
    void GrantItem(ItemID item, int amount);
    void OpenPack(StoreItemPackData& pack, bool isOwned);
    void UnlockRegions(bool all, int count);
    /// The heading, then the grants apart by commas.
    std::string Tip() const;

    std::string _heading;
    std::vector<std::string> _granted;
};
