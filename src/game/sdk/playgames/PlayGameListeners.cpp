/*
 * Parses the service's JSON answers into plain structs; text that is no JSON object gives status
 * -1 and no values.
 */
#include "game/sdk/playgames/PlayGameListeners.h"

#include "game/tools/JsonText.h"

SDKMessage SDKMessage::Parse(const std::string& text) {
    const engine::Json answer = JsonText::ParseObject(text);
    SDKMessage message{JsonText::IntOf(answer, "status").value_or(-1), JsonText::Of(answer, "data")};
    if (answer.IsNull()) return message;
    for (const auto& [key, value] : answer.Members()) {
        // Members are kept as text whatever their type, so a nested list can be parsed later by
        // whoever needs it.
        if (key != "status" && key != "data") message.values[key] = JsonText::Of(value);
    }
    return message;
}

// `missing` stands in only for an absent key; a member with empty text gives that empty text.
std::string SDKMessage::tryGet(const std::string& key, const std::string& missing) const {
    return values.contains(key) ? values.at(key) : missing;
}

std::optional<PlayGameUserInfo> PlayGameUserInfo::Parse(const std::string& text) {
    const engine::Json user = JsonText::ParseObject(text);
    if (user.IsNull()) return std::nullopt;
    return PlayGameUserInfo{JsonText::Of(user, "displayName"), JsonText::Of(user, "playerId"),
                            JsonText::Of(user, "name")};
}
