/*
 * Turns rank server answers into entries, with a lenient and a strict way of reading. The lenient
 * one fills gaps with default numbers and keeps the entry, while the strict one, used for whole
 * list answers, drops entries whose numbers cannot be read. Both share the helpers that accept
 * numbers written as JSON numbers or as text. Upload answers are read apart, as two optional
 * scores.
 */
#include "game/arena/ranks/CommonRankData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"

namespace {

// An id may come as text or as a number; both end up as the same string. Integers go through 64
// bits because a double would round long ids above 2^53.
std::string TextOf(const engine::Json* value) {
    if (!value || value->IsNull()) return {};
    if (value->IsString()) return value->AsString();
    if (value->IsInteger()) return std::to_string(value->AsInt64());
    return value->Dump();
}

/// A number, or a text that holds one and nothing else.
std::optional<double> NumberOf(const engine::Json* value) {
    if (!value) return std::nullopt;
    if (value->IsNumber()) return value->AsDouble();
    if (!value->IsString()) return std::nullopt;
    const std::string& text = value->AsString();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12abc", where parsing stops after "12". The finite check is needed
    // because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

int Truncated(double value) {
    constexpr double kLimit = 2147483647.0;
    // Clamping comes before the cast, since converting a double outside the int range is
    // undefined. So 3000000000 becomes 2147483647, and -2.9 becomes -2.
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

/// The list reader's entry; none when a number is missing or is no number.
std::optional<CommonRankItem> ReadEntry(const engine::Json& entry) {
    if (!entry.IsObject()) return std::nullopt;
    const std::optional<double> score = NumberOf(entry.Find("score"));
    const std::optional<double> rank = NumberOf(entry.Find("rank"));
    if (!score || !rank) return std::nullopt;
    CommonRankItem item;
    item.uid = TextOf(entry.Find("uid"));
    item.nickname = TextOf(entry.Find("nickname"));
    // Negative scores are raised to 0 and fractions cut: -5 gives 0 and 12.7 gives 12.
    item.score = static_cast<float>(Truncated(std::max(0.0, *score)));
    item.rankNum = Truncated(*rank);
    return item;
}

/// Account ids are non-negative 64-bit decimals; an entry with any other id cannot be shown.
bool IsDecimalAccountId(const std::string& uid) {
    const std::optional<std::int64_t> number = engine::TryParseLong(uid);
    return number && *number >= 0;
}

std::string WithoutDoubleBackslashes(std::string text) {
    // The search resumes at the same place, so a run of backslashes is removed pair by pair: four
    // leave none, three leave one.
    for (size_t at = text.find("\\\\"); at != std::string::npos; at = text.find("\\\\", at)) text.erase(at, 2);
    return text;
}

}  // namespace

CommonRankItem CommonRankItem::Parse(const engine::Json& json) {
    CommonRankItem item;
    const auto number = [&](std::string_view key, double missing) {
        const engine::Json* value = json.Find(key);
        return value ? NumberOf(value).value_or(0) : missing;
    };
    item.uid = TextOf(json.Find("uid"));
    item.nickname = TextOf(json.Find("nickname"));
    item.rankNum = Truncated(number("rank", -1));
    // Unlike the strict reader, this keeps fractions and negative scores.
    item.score = static_cast<float>(number("score", -1));
    item.scoreExt = static_cast<float>(number("score_ext", -1));
    return item;
}

std::string CommonRankItem::ToString() const {
    return fmt::format("用户ID => {}\n昵称 => {}\n名次 => {}\n分数 => {}\n其他 => {}\n", uid, nickname, rankNum, score,
                       scoreExt);
}

namespace RankAnswers {

CommonRankData DealArrayData(std::string text) {
    CommonRankData answer;
    if (text.empty()) return answer;
    // Only a cleaned copy is parsed; `answer.data` receives the text as it came.
    const std::optional<engine::Json> json = engine::Json::TryParse(WithoutDoubleBackslashes(text));
    if (!json || !json->IsObject() || !json->Contains("data")) return answer;
    answer.data = std::move(text);

    const engine::Json& data = json->At("data");
    // The list may be the "data" array itself or an array nested as "data" inside that object.
    const engine::Json* entries = data.IsArray() ? &data : data.Find("data");
    if (entries && entries->IsArray()) {
        for (const engine::Json& entry : entries->Items()) {
            std::optional<CommonRankItem> item = ReadEntry(entry);
            if (item && IsDecimalAccountId(item->uid)) answer.ranks.push_back(std::move(*item));
        }
    }
    if (const engine::Json* mine = json->Find("myRank")) {
        // The player's own entry needs a readable score and rank, but its uid is not checked as
        // the list's are.
        if (std::optional<CommonRankItem> item = ReadEntry(*mine)) {
            answer.myRank = std::move(*item);
            answer.hasMyRank = true;
        }
    }
    return answer;
}

Upload ReadUpload(const std::string& text) {
    Upload upload;
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    const engine::Json* data = json ? json->Find("data") : nullptr;
    if (!data || !data->IsObject()) return upload;
    // Each score is read on its own, so an unreadable one keeps its -1 without affecting the
    // other.
    if (const std::optional<double> score = NumberOf(data->Find("score"))) upload.score = static_cast<float>(*score);
    if (const std::optional<double> ext = NumberOf(data->Find("score_ext"))) upload.scoreExt = static_cast<float>(*ext);
    return upload;
}

}  // namespace RankAnswers
