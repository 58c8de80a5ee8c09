#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Wanted {
class WantedCardData;
}

namespace Menu {

class WantedPhoto;

/// A card object of the board.
class WantedCard : public engine::Component {
public:
    static void Reflect(engine::Type<WantedCard>& type);

    const engine::Ref<Wanted::WantedCardData>& Data() const { return _cardData; }
    /// Every photo shown on the board when first asked.
    const std::vector<engine::Ref<WantedPhoto>>& Photos();
    int GetIndex() const;

private:
    engine::Ref<Wanted::WantedCardData> _cardData;
    std::vector<engine::Ref<WantedPhoto>> _photos;
};

}  // namespace Menu
