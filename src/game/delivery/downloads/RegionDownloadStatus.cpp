/*
 * Moves one region's panel between three states: hidden, a prompt with a download button, and a
 * running download or its error. The button's own active flag decides between the last two, so
 * SetShowDownloadButton and OnDownloadPressed switch it first and then call Refresh. The base
 * class also runs Refresh in every frame, so a region that becomes cached hides the panel without
 * further calls.
 */
#include "game/delivery/downloads/RegionDownloadStatus.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/levels/RegionData.h"
#include "game/delivery/Bundles.h"

REGISTER_TYPE(RegionDownloadStatus);

void RegionDownloadStatus::Reflect(engine::Type<RegionDownloadStatus>& type) {
    type.Base<DownloadStatus>().Field("_titleLabel", &RegionDownloadStatus::_titleLabel);
    type.Field("_downloadButton", &RegionDownloadStatus::_downloadButton);
    type.Method("OnDownloadPressed", &RegionDownloadStatus::OnDownloadPressed);
}

void RegionDownloadStatus::SetSelectedRegion(engine::Ref<RegionData> region) {
    // The new region is stored either way; an equal one only saves the extra refresh.
    if (std::exchange(_selectedRegion, region) != region) Refresh();
}

void RegionDownloadStatus::SetShowDownloadButton(bool show) {
    _downloadButton->SetActive(show);
    // The prompt branch of Refresh does not turn the root on, so it is done here. Refresh hides it
    // again if the region is missing or cached.
    Root().SetActive(true);
    Refresh();
}

void RegionDownloadStatus::OnDownloadPressed() {
    if (TestController::Switches().beRequestSet) {
        App::GetBundles()->RequestRegion(_selectedRegion);
    } else {
        _selectedRegion->Cache();
    }
    _selectedRegion->SetIsRequested(true);
    // Must come before Refresh, which would otherwise still see an active button and show the
    // prompt.
    _downloadButton->SetActive(false);
    Refresh();
}

void RegionDownloadStatus::Refresh() {
    if (!_selectedRegion || _selectedRegion->IsCached()) return Root().SetActive(false);
    if (ShowDownloadButton()) {
        ErrorRoot().SetActive(false);
        ProgressRoot().SetActive(false);
        _titleLabel->SetText(engine::Localization::Get("NotDownloadedRegionText"));
        return;
    }
    const BundlesDownloadState state = App::GetBundles()->GetRegionDownloadState(_selectedRegion);
    // An error leaves the title as it was.
    if (!state.IsError()) _titleLabel->SetText(engine::Localization::Get("DownloadingRegionText"));
    Show(state, FormatBytes(state.AvailableSize, state.TotalSize));
}
