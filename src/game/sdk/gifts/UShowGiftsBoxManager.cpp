/*
 * Reads gift offers from a server parameter and counts, per gift type and page, how often each was
 * shown. Both queries look at the first configured gift of a page: HasGiftToShow only tests its
 * limit, while TryShow also draws a chance and counts the show.
 */
#include "game/sdk/gifts/UShowGiftsBoxManager.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/sdk/USDKUtils.h"

UShowGiftsBoxManager& UShowGiftsBoxManager::Instance() {
    static UShowGiftsBoxManager instance;
    return instance;
}

std::string UShowGiftsBoxManager::serverData;

UShowGiftsBoxManager::Key UShowGiftsBoxManager::KeyOf(const UShowGiftItem& gift) {
    return fmt::format("{}_{}", gift.giftType, gift.pageId);
}

void UShowGiftsBoxManager::TryReadServerConfig() {
    // An empty parameter leaves the table empty, so the next query asks again. Once filled, the
    // table is kept.
    if (!configs.empty()) return;
    serverData = USDKUtils::UServerData::GetServerParamS("ShowGiftsbox", "");
    if (serverData.empty()) return;
    // An empty entry is one of zeros, for page 0.
    for (const std::string& entry : engine::text::Split(serverData, ',')) {
        std::vector<std::string> fields = engine::text::Split(entry, '_');
        // Short entries are padded and read as zeros: "3_1" is type 3 on page 1 with a limit of 0,
        // so it is never shown.
        fields.resize(4);
        const auto number = [&](int index) { return engine::TryParseInt(fields[index]).value_or(0); };
        const UShowGiftItem gift{number(0), number(1), number(2), number(3)};
        configs.Set(KeyOf(gift), gift);
    }
}

const UShowGiftItem* UShowGiftsBoxManager::FirstGiftOf(int pageId) {
    TryReadServerConfig();
    for (const auto& [key, gift] : configs) {
        if (gift.pageId == pageId) return &gift;
    }
    return nullptr;
}

int UShowGiftsBoxManager::HasGiftToShow(int pageId) {
    const UShowGiftItem* gift = FirstGiftOf(pageId);
    return gift && ShowCount(*gift) < gift->showTimes ? gift->giftType : -1;
}

void UShowGiftsBoxManager::TryShow(int pageId, const IntCallback& callback) {
    const UShowGiftItem* gift = FirstGiftOf(pageId);
    if (!gift) return callback(-1);
    // At a rate of 30, draws from 0 to 29 pass and higher ones miss. A miss uses up no show.
    if (ShowCount(*gift) >= gift->showTimes || engine::Random::Range(0, 100) >= gift->showRate) return;
    // Counted before the callback, so a query made from within it already sees this show.
    ++ShowCount(*gift);
    callback(gift->giftType);
}
