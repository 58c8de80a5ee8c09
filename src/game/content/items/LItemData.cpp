/*
 * Resolves a reward line's count, scaled through BaseDataUtils only when the line asks for it.
 */
#include "game/content/items/LItemData.h"

#include "engine/scene/Reflect.h"
#include "game/content/rewards/BaseDataUtils.h"

void LItemData::Reflect(engine::Type<LItemData>& type) {
    type.Field("itemId", &LItemData::itemId)
        .Field("count", &LItemData::count)
        .Field("beMultByLevel", &LItemData::beMultByLevel);
}

// The stored count stays as authored, so repeated calls do not compound the scaling.
int LItemData::Count() const {
    return beMultByLevel ? BaseDataUtils::CountMulByLevel(id(), count) : count;
}
