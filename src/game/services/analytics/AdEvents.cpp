/*
 * Maps ad events to short analytics codes by using the enum value as a position in a list.
 */
#include "game/services/analytics/AdEvents.h"

#include <initializer_list>

namespace {

template <class Event>
const char* CodeAmong(Event adEvent, std::initializer_list<const char*> codes) {
    // A negative value becomes a huge index and so also gives "u".
    const auto index = static_cast<std::size_t>(adEvent);
    return index < codes.size() ? codes.begin()[index] : "u";
}

}  // namespace

const char* AdEventCode(AdEventIntEnum adEvent) {
    return CodeAmong(adEvent, {"r", "i", "f", "c", "d"});
}

const char* AdEventCode(AdEventVideoEnum adEvent) {
    // Must follow the enum's order: AdEventVideoClosed is 2 and gives "d".
    return CodeAmong(adEvent, {"r", "i", "d", "f", "rs", "rf", "c"});
}
