#pragma once

enum class AdEventIntEnum {
    AdEventIntRequest,
    AdEventIntImpression,
    AdEventIntNotAvailable,
    AdEventIntClicked,
    AdEventIntClosed
};

enum class AdEventVideoEnum {
    AdEventVideoRequest,
    AdEventVideoImpression,
    AdEventVideoClosed,
    AdEventVideoNotAvailable,
    AdEventVideoRequestSucess,
    AdEventVideoRequestFailed,
    AdEventVideoClicked
};

/// The event's code in analytics; "u" for an unknown one.
const char* AdEventCode(AdEventIntEnum adEvent);
const char* AdEventCode(AdEventVideoEnum adEvent);
