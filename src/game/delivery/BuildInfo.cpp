/*
 * Converts build facts to and from text: a heading line, then one "name: value" line for each
 * fact. Load and ToString share one table of keys, so a new fact needs a member and a table entry
 * and no further code.
 */
#include "game/delivery/BuildInfo.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace Framework {
namespace {

constexpr std::string_view BuildInfoHeading = "[BuildInfo]";

/// Exactly one of the two members is set.
struct BuildInfoKey {
    std::string_view name;
    std::string BuildInfo::*text = nullptr;
    // Read whenever text is null, so an entry with neither pointer would break ToString.
    bool BuildInfo::*truth = nullptr;
};

// The order here is the order ToString writes; Load takes the lines in any order.
constexpr BuildInfoKey BuildInfoKeys[] = {{"AppVersion", &BuildInfo::AppVersion},
                                          {"BuildNumber", &BuildInfo::BuildNumber},
                                          {"BuildDate", &BuildInfo::BuildDate},
                                          {"IsRetail", nullptr, &BuildInfo::IsRetail},
                                          {"IsPlexaDevelopment", nullptr, &BuildInfo::IsPlexaDevelopment},
                                          {"CompanyName", &BuildInfo::CompanyName},
                                          {"ProductName", &BuildInfo::ProductName},
                                          {"iPhoneBundleIdentifier", &BuildInfo::iPhoneBundleIdentifier}};

bool ReadBuildInfoLine(std::istream& lines, std::string& line) {
    if (!std::getline(lines, line)) return false;
    // With Windows line ends getline leaves the carriage return, and the heading would then not
    // match.
    if (line.ends_with('\r')) line.pop_back();
    return true;
}

}  // namespace

void BuildInfo::Load(std::string_view content) {
    std::istringstream lines{std::string(content)};
    std::string line;
    if (!ReadBuildInfoLine(lines, line) || line != BuildInfoHeading) throw std::invalid_argument("Not a BuildInfo");
    while (ReadBuildInfoLine(lines, line)) {
        // Splits at the first colon only, so "BuildDate: 10:30" keeps the value 10:30.
        const size_t colon = line.find(':');
        for (const BuildInfoKey& key : BuildInfoKeys) {
            // Lines without a colon or with an unknown name are passed over. A repeated name
            // overwrites, and a missing one leaves its member as it was.
            if (colon == std::string::npos || line.substr(0, colon) != key.name) continue;
            const std::string value(engine::text::Trim(line.substr(colon + 1)));
            if (key.text) this->*key.text = value;
            if (key.truth) this->*key.truth = engine::ParseBool(value);
        }
    }
}

std::string BuildInfo::ToString() const {
    std::string text = fmt::format("{}\n", BuildInfoHeading);
    for (const BuildInfoKey& key : BuildInfoKeys) {
        text += fmt::format("{}: {}\n", key.name, key.text ? this->*key.text : engine::ToText(this->*key.truth));
    }
    return text;
}

}  // namespace Framework
