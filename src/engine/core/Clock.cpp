#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime Clock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan Clock::LocalOffset(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // Whole minutes, so that the round-trip text can carry the offset of any date.
    return {0, static_cast<int>(local.tm_gmtoff / 60), 0};
}

}  // namespace engine
