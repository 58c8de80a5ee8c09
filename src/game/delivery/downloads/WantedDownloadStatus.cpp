/*
 * Hides the panel when no card is selected or the card's characters are cached, and otherwise
 * passes the bundle manager's download state on to Show.
 */
#include "game/delivery/downloads/WantedDownloadStatus.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Bundles.h"

REGISTER_TYPE(WantedDownloadStatus);

void WantedDownloadStatus::SetSelectedCard(engine::Ref<Wanted::WantedCardData> card) {
    if (std::exchange(_selectedCard, card) != card) Refresh();
}

void WantedDownloadStatus::Refresh() {
    if (!_selectedCard || App::GetBundles()->IsMostWantedCached(_selectedCard)) return Root().SetActive(false);
    const BundlesDownloadState state = App::GetBundles()->GetMostWantedDownloadState(_selectedCard);
    // The unqualified name finds this class's own FormatBytes, with its shorter pattern.
    Show(state, FormatBytes(state.AvailableSize, state.TotalSize));
}
