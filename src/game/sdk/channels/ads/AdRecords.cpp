/*
 * Builds promotion entries from JSON and passes clicks on them to QVNSDK. Text is parsed to an
 * object first and then takes the same path as an element of a list, so both follow one rule for
 * what counts as an entry.
 */
#include "game/sdk/channels/ads/AdRecords.h"

#include "game/sdk/QVNSDK.h"
#include "game/tools/JsonText.h"

std::optional<GameShowData> GameShowData::Parse(const std::string& text) {
    return FromJson(JsonText::ParseObject(text));
}

std::optional<GameShowData> GameShowData::FromJson(const engine::Json& json) {
    const auto id = JsonText::IntOf(json, "id");
    // The id is the one required field.
    if (!id) return std::nullopt;
    // A missing "screen" compares unequal to 1, so such an entry is not horizontal. logoFilePath
    // is not read from the JSON and starts empty.
    return GameShowData{.id = *id,
                        .title = JsonText::Of(json, "title"),
                        .icon = JsonText::Of(json, "icon"),
                        .description = JsonText::Of(json, "description"),
                        .downloadUrl = JsonText::Of(json, "download_link"),
                        .img = JsonText::Of(json, "img"),
                        .banner = JsonText::Of(json, "banner"),
                        .packageName = JsonText::Of(json, "url_scheme"),
                        .isHorizontal = JsonText::IntOf(json, "screen") == 1};
}

void GameShowData::clickEvt(int position) const {
    QVNSDK::CallPushEvent(*this, position);
}
