/*
 * Turns a back end's JSON answer into a list of promotion entries and forwards log notes on
 * lacking operations to QVNControl.
 */
#include "game/sdk/channels/ads/IPush.h"

#include "game/sdk/channels/QVNControl.h"
#include "game/tools/JsonText.h"

GameShowList QVNSDKPUSH::IPush::Parse(const std::string& data) {
    const engine::Json array = JsonText::ParseArray(data);
    if (array.IsNull()) return std::nullopt;
    std::vector<GameShowData> entries;
    for (const engine::Json& element : array.Items()) {
        // Three elements of which one has no id give two entries. An array without a usable
        // element gives an empty list, not nullopt.
        if (const auto entry = GameShowData::FromJson(element)) entries.push_back(*entry);
    }
    return entries;
}

void QVNSDKPUSH::IPush::printNotImpl(std::string_view method) {
    QVNSDKControl::QVNControl::printNotImpl(method);
}
