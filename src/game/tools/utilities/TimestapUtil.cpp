/*
 * Turns a stamp in seconds into a moment of local time, then either prints it or compares it with
 * the present. DateStringFromNow picks the largest unit that the age exceeds.
 */
#include "game/tools/utilities/TimestapUtil.h"

#include "engine/core/Format.h"

namespace TimestapUtil {
namespace {

engine::DateTime LocalMoment(const std::string& seconds) {
    return engine::DateTime::UnixEpoch().ToLocalTime().AddSeconds(static_cast<double>(engine::ParseLong(seconds)));
}

}  // namespace

std::string GetTime(const std::string& seconds) {
    return LocalMoment(seconds).ToString("MM月dd日 HH时mm分");
}

std::string DateStringFromNow(const std::string& seconds) {
    // Must run from the longest age to the shortest, because the first match wins: 20 days is over
    // 14 and gives "2周前".
    constexpr std::pair<int, const char*> kLongAgo[] = {
        {90, "3个月前"}, {60, "2个月前"}, {30, "1个月前"}, {14, "2周前"}, {7, "1周前"}};
    const engine::TimeSpan age = engine::DateTime::Now() - LocalMoment(seconds);
    for (const auto& [days, text] : kLongAgo) {
        if (age.TotalDays() > days) return text;
    }
    if (age.TotalDays() > 1) return engine::Format("{0}天前", age.Days());
    // The cast drops the fraction, so 90 minutes give "1小时前". Exactly 60 minutes are not over one
    // hour and give "60分钟前".
    if (age.TotalHours() > 1) return engine::Format("{0}小时前", static_cast<int>(age.TotalHours()));
    if (age.TotalMinutes() > 1) return engine::Format("{0}分钟前", static_cast<int>(age.TotalMinutes()));
    // The lower bound of 1 also covers a stamp that lies in the future.
    return engine::Format("{0}秒前", static_cast<int>(std::max(1.0, age.TotalSeconds())));
}

}  // namespace TimestapUtil
