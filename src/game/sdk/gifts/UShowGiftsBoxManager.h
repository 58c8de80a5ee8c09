#pragma once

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

private:
    using Key = std::pair<int, int>;

    void TryReadServerConfig();
    const UShowGiftItem* FirstGiftOf(int pageId);
    int& ShowCount(const UShowGiftItem& gift) { return alreadyShowTimes[{gift.giftType, gift.pageId}]; }

    engine::OrderedMap<Key, UShowGiftItem> configs;
    std::map<Key, int> alreadyShowTimes;
};
