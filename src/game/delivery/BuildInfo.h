#pragma once

#include <string>
#include <string_view>

namespace Framework {

/// What the resource "BuildInfo" says about this build.
class BuildInfo {
public:
    BuildInfo() = default;
    explicit BuildInfo(std::string_view content) { Load(content); }

    /// Throws std::invalid_argument for another first line, or at a truth value that is none; earlier lines then stay.
    void Load(std::string_view content);
    std::string ToString() const;

    bool operator==(const BuildInfo&) const = default;

    std::string AppVersion;
    std::string BuildNumber;
    std::string BuildDate;
    bool IsRetail = false;
    bool IsPlexaDevelopment = false;
    std::string CompanyName;
    std::string ProductName;
    std::string iPhoneBundleIdentifier;
};

}  // namespace Framework
