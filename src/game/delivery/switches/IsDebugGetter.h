#pragma once

/// Whether services use their staging or their production addresses and keys.
struct IsDebugGetter {
    static constexpr bool IsDebug() { return false; }
    static constexpr bool IsRelease() { return !IsDebug(); }
};
