#pragma once

#include "engine/scene/Component.h"

class MonthlyItemData;

/// The place of a monthly card's cell in the store. It shows nothing of the card.
class MonthlyCardStoreItemControl : public engine::Component {
public:
    static void Reflect(engine::Type<MonthlyCardStoreItemControl>& type);

    engine::Ref<MonthlyItemData> Card() const { return _card; }

private:
    engine::Ref<MonthlyItemData> _card;
};
