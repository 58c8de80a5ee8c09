/*
 * Shows the progress of a group of bundles as a bar with a byte count, or one of two error labels
 * in its place. FormatBytes makes a text that can serve as that byte count.
 */
#include "game/delivery/downloads/DownloadStatus.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/ProgressBar.h"

void DownloadStatus::Reflect(engine::Type<DownloadStatus>& type) {
    type.Field("_root", &DownloadStatus::_root);
    type.Field("_progressRoot", &DownloadStatus::_progressRoot);
    type.Field("_progressBar", &DownloadStatus::_progressBar);
    type.Field("_progressLabel", &DownloadStatus::_progressLabel);
    type.Field("_errorRoot", &DownloadStatus::_errorRoot);
    type.Field("_errorNoConnectionLabel", &DownloadStatus::_errorNoConnectionLabel);
    type.Field("_errorDownloadLabel", &DownloadStatus::_errorDownloadLabel);
}

std::string DownloadStatus::FormatBytes(int64_t ready, int64_t total, std::string_view totalPattern) {
    constexpr int64_t Kilo = 1024;
    // A unit gives way at half of the next.
    constexpr int64_t Half = Kilo / 2;
    // A negative count gives an empty text.
    if (ready < 0 || total < 0) return {};
    // Totals up to 511 stay in bytes. At 512 the unit becomes KB, and 512 ready bytes read 0.50.
    if (total < Half) return engine::Format("{0} / {1} B", ready, total);
    // The total picks the unit for both numbers, so they can be compared.
    const auto inUnit = [&](int64_t wholeDivisor, std::string_view pattern, std::string_view unit) {
        // Whole units of the divisor, shown with two decimals.
        const auto number = [&](int64_t bytes) {
            // For megabytes the divisor is 1024: 1572864 bytes are 1536 whole kilobytes, which
            // gives 1.5.
            const int64_t wholeUnits = bytes / wholeDivisor;
            return static_cast<double>(wholeUnits) / Kilo;
        };
        return fmt::format("{} / {} {}", engine::ToText(number(ready), "0.00"), engine::ToText(number(total), pattern),
                           unit);
    };
    if (total < Half * Kilo) return inUnit(1, totalPattern, "KB");
    if (total < Half * Kilo * Kilo) return inUnit(Kilo, totalPattern, "MB");
    return inUnit(Kilo * Kilo, "0.00", "GB");
}

void DownloadStatus::Show(const BundlesDownloadState& state, const std::string& byteCount) {
    _progressRoot->SetActive(!state.IsError());
    _errorRoot->SetActive(state.IsError());
    if (state.IsError()) {
        // The other errors, a missing manifest among them, share the download label.
        const bool offline = state.CurrentStatus == BundlesDownloadState::Status::ErrorNoInternetConnection;
        _errorNoConnectionLabel->Object().SetActive(offline);
        _errorDownloadLabel->Object().SetActive(!offline);
    } else {
        _progressBar->SetValue(state.Progress());
        _progressLabel->SetText(byteCount);
    }
    // Comes last, so that the parts are set before the whole is switched on.
    _root->SetActive(true);
}
