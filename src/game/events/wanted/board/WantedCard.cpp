/*
 * Ties a card object on the board to its card data and looks up the photos on demand.
 */
#include "game/events/wanted/board/WantedCard.h"

#include "engine/scene/Reflect.h"
#include "game/events/wanted/WantedCardData.h"
#include "game/events/wanted/board/WantedPhoto.h"

namespace Menu {

REGISTER_TYPE(WantedCard);

void WantedCard::Reflect(engine::Type<WantedCard>& type) {
    type.Field("_cardData", &WantedCard::_cardData);
}

const std::vector<engine::Ref<WantedPhoto>>& WantedCard::Photos() {
    // An empty result is not remembered, so the search repeats until it finds a photo.
    if (_photos.empty()) _photos = engine::FindComponents<WantedPhoto>();
    return _photos;
}

int WantedCard::GetIndex() const {
    return Object().SiblingIndex();
}

}  // namespace Menu
