#pragma once

/// Whether services use their staging or their production addresses and keys.
struct IsDebugGetter {
    static constexpr bool IsDebug() { return _getIsDebug(); }
    static constexpr bool IsRelease() { return !IsDebug(); }

private:
    static constexpr bool _getIsDebug() { return false; }
};
