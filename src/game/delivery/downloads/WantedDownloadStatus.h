/*
 * Adds a selected card to the shared download panel and its own way of writing byte counts.
 */
#pragma once

#include "game/delivery/downloads/DownloadStatus.h"

namespace Wanted {
class WantedCardData;
}

/// Shows the download of the most-wanted characters.
class WantedDownloadStatus : public DownloadStatus {
public:
    // Hides the base function of the same name, whose default pattern is "0.00".
    static std::string FormatBytes(int64_t ready, int64_t total) {
        return DownloadStatus::FormatBytes(ready, total, "0.0");
    }

    const engine::Ref<Wanted::WantedCardData>& SelectedCard() const { return _selectedCard; }
    void SetSelectedCard(engine::Ref<Wanted::WantedCardData> card);
    // Looks at the error object's own flag, whatever its parents are.
    bool ErrorShowing() const { return ErrorRoot().IsActiveSelf(); }

protected:
    void Refresh() override;

private:
    engine::Ref<Wanted::WantedCardData> _selectedCard;
};
