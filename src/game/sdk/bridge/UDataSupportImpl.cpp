/*
 * Answers the SDK layer's questions about items and the current level from the game's own state.
 * Reads and writes of a count use the same switch over the item id, so both must list the same
 * currencies; an id missing from one would be read from one store and written to the other. Adding
 * and spending go through GetItemCount and then SetBridgedItemCount. Purchases are confirmed by a
 * dialog unless the player's setting skips it.
 */
#include "game/sdk/bridge/UDataSupportImpl.h"

#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/items/ItemID.h"
#include "game/content/profile/Profile.h"
#include "game/sdk/bridge/CurrencyConfirmDialog.h"
#include "game/sdk/bridge/UDataSupportExternal.h"
#include "game/store/BeShowCostConfirm.h"
#include "game/tools/UDataManager.h"

namespace {

// Overwrites the count and does not add to it, so callers pass the new total.
void SetBridgedItemCount(int itemId, int count) {
    switch (static_cast<ItemID>(itemId)) {
        case ItemID::Diamond: return App::User()->SetHardCurrency(count);
        case ItemID::Coin: return App::User()->SetSoftCurrency(count);
        case ItemID::Energy: return App::User()->SetEnergy(count);
        case ItemID::PVPEnergy: return App::User()->SetPVPEnergy(count);
        // The key is the id in decimal, the same one that GetItemCount reads.
        default: return UPlayerUtils::Save(std::to_string(itemId), count);
    }
}

}  // namespace

int UDataSupportImpl::CurrentGameLevel() const {
    // `currentGameLevel` keeps its last value after a level ends, so it is reported only while a
    // game is running.
    return IsGaming() ? UDataSupportExternal::currentGameLevel : UConstants::NO_LEVEL;
}

bool UDataSupportImpl::IsGaming() const {
    return App::IsGameing();
}

int UDataSupportImpl::GetItemCount(int itemId) const {
    switch (static_cast<ItemID>(itemId)) {
        case ItemID::Diamond: return App::User()->HardCurrency();
        case ItemID::Coin: return App::User()->SoftCurrency();
        case ItemID::Energy: return App::User()->Energy();
        case ItemID::PVPEnergy: return App::User()->PVPEnergy();
        default: return UPlayerUtils::GetInt(std::to_string(itemId));
    }
}

// The sum is made in double, which holds the sum of any two ints exactly; the conversion back then
// limits it to the int range.
void UDataSupportImpl::AddItemCount(int itemId, int addCount) {
    // Saturates, since a sum that wrapped round would empty the purse.
    SetBridgedItemCount(itemId, engine::TruncateToInt(static_cast<double>(GetItemCount(itemId)) + addCount));
}

// All or nothing: with 5 owned, a use of 7 returns false and writes nothing, while a use of 5
// leaves 0 and returns true.
bool UDataSupportImpl::UseItemCount(int itemId, int useCount) {
    const int owned = GetItemCount(itemId);
    if (owned < useCount) return false;
    SetBridgedItemCount(itemId, owned - useCount);
    return true;
}

std::string UDataSupportImpl::GetItemName(int itemId) const {
    const UDataItem* row =
        itemId >= 1 && itemId <= UDataItem::MAX_ID ? UDataManager::GetValueById<UDataItem>(itemId) : nullptr;
    // An id outside 1 to MAX_ID, or one without a row, still gets a name: 7 becomes "7的名称".
    return row ? row->name : fmt::format("{}的名称", itemId);
}

void UDataSupportImpl::ShowCurrencyConfirmDialog(int /*itemId*/, int /*count*/, int /*chargeId*/, float /*moeny*/,
                                                 const std::string& message, engine::Callback<bool> callback) {
    const auto costConfirm = BeShowCostConfirm::instance();
    // With the setting off, the answer is true at once and no dialog appears. If there is no
    // setting object, the dialog is shown.
    if (costConfirm && !costConfirm->isShowCostConfirm) return callback(true);
    CurrencyConfirmDialog::Show(message, std::move(callback));
}

std::string MyLanguageInf::getSensitivewordTip() const {
    // Chinese keeps the base class's text; other languages look up the "SensitiveWordTip" key.
    return engine::Localization::Language() == "Chinese" ? ULanguageInf::getSensitivewordTip()
                                                         : engine::Localization::Get("SensitiveWordTip");
}
