#pragma once

#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/sdk/SdkCallbacks.h"

struct UShowGiftItem {
    int giftType = 0;
    int pageId = 0;
    /// In per cent.
    int showRate = 0;
    int showTimes = 0;
};

/// Decides from the server parameter "ShowGiftsbox" whether a page may offer a gift box in this run.
class UShowGiftsBoxManager {
public:
    static UShowGiftsBoxManager& Instance();

    /// The gift type, or -1. It counts no show.
    int HasGiftToShow(int pageId);
    /// Calls back with the gift type, with -1 for a page that has none, and not at all on a miss.
    void TryShow(int pageId, const IntCallback& callback);

    /// The parameter as it was last read; empty until then.
    static std::string serverData;

private:
    /// The gift type and the page, joined by "_".
    using Key = std::string;
    static Key KeyOf(const UShowGiftItem& gift);

    void TryReadServerConfig();
    const UShowGiftItem* FirstGiftOf(int pageId);
    int& ShowCount(const UShowGiftItem& gift) { return alreadyShowTimes[KeyOf(gift)]; }

    engine::OrderedMap<Key, UShowGiftItem> configs;
    /// Kept for this run only.
    std::map<Key, int> alreadyShowTimes;
};
