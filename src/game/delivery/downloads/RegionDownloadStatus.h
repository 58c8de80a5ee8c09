/*
 * Reads the panel's state back from which scene objects are active instead of keeping flags, so
 * the queries tell what the last refresh left on screen.
 */
#pragma once

#include "game/delivery/downloads/DownloadStatus.h"

class RegionData;

/// Shows the download of a region's bundles, or a button that starts it.
class RegionDownloadStatus : public DownloadStatus {
public:
    static void Reflect(engine::Type<RegionDownloadStatus>& type);

    const engine::Ref<RegionData>& SelectedRegion() const { return _selectedRegion; }
    void SetSelectedRegion(engine::Ref<RegionData> region);
    // A panel without a button counts as not showing one, and goes straight to the progress.
    bool ShowDownloadButton() const { return _downloadButton && _downloadButton->IsActiveSelf(); }
    void SetShowDownloadButton(bool show);
    bool IsDownloading() const { return Root().IsActiveSelf() && ProgressRoot().IsActiveSelf(); }
    // Asks the whole hierarchy, so an error below a hidden parent does not count.
    bool ErrorShowing() const { return ErrorRoot().IsActiveInHierarchy(); }

    void OnDownloadPressed();

protected:
    void Refresh() override;

private:
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::SceneObject> _downloadButton;
    engine::Ref<RegionData> _selectedRegion;
};
