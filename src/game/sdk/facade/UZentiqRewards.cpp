#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/services/Device.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/pay/UPayment.h"
#include "game/tools/JsonText.h"
#include "game/tools/UInnerDataManager.h"

namespace {

enum class RewardEntryType { AddItem = 1, UpgradeItem = 2, OpenLevels = 3 };

/// Gives the entry's line of the tip, if it has one.
std::string GrantRewardEntry(const GRewardItem& entry) {
    const ULanguageInf& texts = UZentiq::getLangugae();
    const auto type = static_cast<RewardEntryType>(entry.typeId);
    if (type == RewardEntryType::OpenLevels && UInnerDataManager::MaxLevel() < entry.count) {
        UInnerDataManager::OpenLevel(entry.count);
        return texts.getOpenLevelTip(entry.count) + "\n";
    }
    if (type != RewardEntryType::AddItem && type != RewardEntryType::UpgradeItem) return "";

    const std::string name = UInnerDataManager::GetItemName(entry.itemId);
    if (type == RewardEntryType::AddItem) {
        UInnerDataManager::ChangeItemCount(entry.itemId, entry.count);
        return name.empty() ? "" : texts.getAddItemTip(entry.itemId, name, entry.count) + "\n";
    }
    UInnerDataManager::UpgradeItemLevel(entry.itemId, entry.count);
    return name.empty() ? "" : texts.getUpgradeTip(entry.itemId, name, entry.count) + "\n";
}

}  // namespace

void UZentiq::GetCDKeyData(const std::string& cdKey, ResultCallback callback) {
    if (!RequireInternet()) return callback(false, "网络异常");
    mGotCDKeyResult = std::move(callback);
    if (engine::Device::Get().isEditor) return OnGotCDKeyData("");
    QVNSDK::State().user->getCDKey(
        cdKey, {this, [this](const std::string& data, const std::vector<GRewardItem>&) { OnGotCDKeyData(data); }});
}

void UZentiq::OnGotCDKeyData(const std::string& data) {
    // The account channel, like the editor, hands over an empty text for a code it did not redeem: that gets no
    // answer and no tip.
    if (data.empty()) return;
    USDKUtils::LogOnTestChannel("onGotCDKeyData:" + data);
    const bool redeemed = JsonText::Of(JsonText::ParseObject(data), "status") == "1";
    // A caller that is told of a redeemed code grants its rewards itself; granting them here as well would pay
    // twice. If the caller has gone meanwhile, the spent code's rewards are granted here.
    if (redeemed && mGotCDKeyResult) return mGotCDKeyResult(true, data);
    giveUserReward(data);
    mGotCDKeyResult(redeemed, data);
}

void UZentiq::giveUserReward(const std::string& data) {
    USDKUtils::LogOnTestChannel("giveUserReward:" + data);
    const engine::Json answer = JsonText::ParseObject(data);
    if (answer.IsNull() && !data.empty()) return engine::Log::Error("Json解析为空? {}", data);
    if (JsonText::Of(answer, "status", "0") == "0") return ShowAlertTip(getLangugae().getInvalidTip());
    const engine::Json* entries = answer.Find("data");
    if (!entries || !entries->IsArray()) return;
    ParseReward(JsonText::ItemsOf(*entries));
    OnGotServerRewardData(data);
}

void UZentiq::ParseReward(const std::vector<std::string>& entries) {
    std::string tip;
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = engine::text::Split(entry, '_');
        if (fields.size() >= 3 && engine::TryParseInt(fields[2])) tip += GrantRewardEntry(GRewardItem::Parse(entry));
    }
    ShowAlertTip(tip);
}

void UZentiq::ParseReward(const std::string& text) {
    ParseReward(engine::text::Split(text, ','));
    OnGotServerRewardData(text);
}

void UZentiq::reduceUserItems(const std::string& value) {
    USDKUtils::LogOnTestChannel("reduceUserItems:" + value);
    std::vector<std::string> fields = engine::text::Split(value, '_');
    fields.resize(2);
    const int itemId = engine::TryParseInt(fields[0]).value_or(0);
    const int count = engine::TryParseInt(fields[1]).value_or(-1);
    if (itemId < 1 || count < 0 || !UInnerDataManager::ChangeItemCount(itemId, -count)) return;
    const std::string name = UInnerDataManager::GetItemName(itemId);
    if (!name.empty()) ShowAlertTip(getLangugae().getCostItemTip(itemId, name, count));
}

void UZentiq::CallDiscount(const std::string& data, BoolCallback callback) {
    // The callback of a discount charge that is still running stays in place.
    if (!UPayment::Instance()->IsCanPay()) return callback(false);
    mOnCallDiscountCallback = std::move(callback);
    isCallDiscount = true;
    discount(data);
}

void UZentiq::DealDiscount(const std::string& data, UPayCallback onPayResult) {
    const engine::Json offer = JsonText::ParseObject(data);
    if (UPayment::Instance()->RefuseIfBusy(onPayResult)) return;
    rewardItem = JsonText::Of(offer, "data");
    reqCode = JsonText::IntOf(offer, "reqCode").value_or(-1);
    UPayment::Instance()->StartBuyCharge(JsonText::IntOf(offer, "chargeId").value_or(-1), std::move(onPayResult),
                                         nullptr, ULogData::Get(UPayReason::购买物品, -1, -1, -2));
}

void UZentiq::OnDiscountPayResult(const UPayResult& result, int /*param1*/, int /*param2*/) {
    // A discount refused because a charge runs is not the running discount's answer.
    if (result.code == UPayResultCode::计费中) return;
    if (result.IsPaid() && !rewardItem.empty()) ParseReward(rewardItem);
    FeedBackPayResult(result.IsPaid());
}
