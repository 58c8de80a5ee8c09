#include "game/sdk/channels/ads/IPush.h"

#include "game/tools/JsonText.h"

GameShowList QVNSDKPUSH::IPush::Parse(const std::string& data) {
    const engine::Json array = JsonText::ParseArray(data);
    if (array.IsNull()) return std::nullopt;
    std::vector<GameShowData> entries;
    for (const engine::Json& element : array.Items()) {
        if (const auto entry = GameShowData::FromJson(element)) entries.push_back(*entry);
    }
    return entries;
}
