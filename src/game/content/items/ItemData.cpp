/*
 * Keeps an owned amount between zero and the item's maximum. Changes go through SetAmount, which
 * clamps and notifies, while loading and disabling write the field directly and stay silent.
 * Subclasses shape this through MaxQuantity, OnAmountChanged and the SaveTo and LoadFrom hooks.
 */
#include "game/content/items/ItemData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/utils/NumberUtils.h"

void ItemData::Reflect(engine::Type<ItemData>& type) {
    type.Field("_title", &ItemData::_title)
        .Field("_uniqueId", &ItemData::_uniqueId)
        .Field("_itemID", &ItemData::_itemID);
}

std::string ItemData::Title() const {
    return engine::Localization::Get(_title);
}

int ItemData::Clamped(int amount) const {
    return engine::Clamp(amount, 0, MaxQuantity());
}

// The new amount is stored before the event, so listeners already read it from Amount. A change
// that clamping cancels, such as raising a full item, raises nothing.
void ItemData::SetAmount(int amount) {
    const int oldAmount = std::exchange(_amount, Clamped(amount));
    if (_amount != oldAmount) OnAmountChanged(oldAmount, _amount);
}

// The sum saturates first, since a wrapped one would turn negative and be clamped to zero.
void ItemData::AddAmount(int amount) {
    SetAmount(Utils::AddWithoutOverflow(_amount, amount));
}

bool ItemData::CanAdd(int amount) const {
    int exceeded = 0;
    return CanAdd(amount, exceeded);
}

// With 95 owned, a maximum of 100 and 10 to add, exceeded is 10 + (95 - 100) = 5 and the answer is
// false.
bool ItemData::CanAdd(int amount, int& exceeded) const {
    exceeded = std::max(Utils::AddWithoutOverflow(amount, _amount - MaxQuantity()), 0);
    return exceeded == 0;
}

// A save that is not an object leaves the item as it was.
void ItemData::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return;
    _amount = Clamped(save[SaveTag::Amount].ToInt());
    _amountByLong = save[SaveTag::AmountByLong].ToLong();
    LoadFrom(save.Entries(), document);
}

Framework::SaveValue ItemData::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::Amount, _amount);
    save.Set(SaveTag::AmountByLong, _amountByLong);
    SaveTo(save, document);
    return save;
}

void ItemData::OnDisable() {
    _amount = 0;
    AmountChanged.Clear();
}
