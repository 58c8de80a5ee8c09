/*
 * Fills a user record from JSON and prints it one field per line; the avatar is read from the
 * "icon" key, and a score that yields no integer becomes 0.
 */
#include "game/sdk/channels/account/AccountRecords.h"

#include <fmt/core.h>

#include "game/tools/JsonText.h"

void ThirdUser::Parse(const engine::Json& map) {
    id = JsonText::Of(map, "id");
    name = JsonText::Of(map, "name");
    gender = JsonText::Of(map, "gender");
    locale = JsonText::Of(map, "locale");
    avatar = JsonText::Of(map, "icon");
    score = JsonText::IntOf(map, "score").value_or(0);
}

std::string ThirdUser::ToString() const {
    return fmt::format("id={}\nname={}\ngender={}\nlocale={}\nscore={}\navatar={}\n", id, name, gender, locale, score,
                       avatar);
}
