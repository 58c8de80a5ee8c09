/*
 * Sends the typed gift code to the online service and, if it is accepted, hands the answer to
 * GiftCode and shows the resulting text as a tip. The confirm button starts the request, and
 * OnAnswered finishes it later. Without a connection no request is made.
 */
#include "game/store/popups/ExchangeCDKeyPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextInput.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/popups/GiftCode.h"
#include "game/ui/bars/TipsManager.h"

namespace Menu {

REGISTER_TYPE(ExchangeCDKeyPanel);

void ExchangeCDKeyPanel::Reflect(engine::Type<ExchangeCDKeyPanel>& type) {
    type.Base<PopupWindow>()
        .Field("_cdKeyLabel", &ExchangeCDKeyPanel::_cdKeyLabel)
        .Field("_remindLabel", &ExchangeCDKeyPanel::_remindLabel);
    type.Method("OnClickToConfirm", &ExchangeCDKeyPanel::OnClickToConfirm)
        .Method("ShowView", &ExchangeCDKeyPanel::ShowView)
        .Method("_OnEnable", &ExchangeCDKeyPanel::ClearInput);
}

void ExchangeCDKeyPanel::ShowView() {
    _remindLabel->Object().SetActive(_cdKeyLabel->Value().empty());
}

void ExchangeCDKeyPanel::ClearInput() {
    _cdKeyLabel->SetValue({});
    // Brings the hint back, since the input has just become empty.
    ShowView();
}

void ExchangeCDKeyPanel::OnClickToConfirm() {
    // "保持网络连接" in the Chinese game, the same words in the player's language otherwise.
    if (!USDKUtils::UCommon::IsHaveInternet())
        return TipsManager::ShowTips(engine::Localization::Get("GiftCodeOffline"));
    USDKUtils::UCommon::GetCDKeyData(_cdKeyLabel->Value(), {this, &ExchangeCDKeyPanel::OnAnswered});
}

void ExchangeCDKeyPanel::OnAnswered(bool success, const std::string& answer) {
    engine::Log::Error("{}", answer);
    // The panel stays open with the code still typed, so the player can correct it.
    if (!success) return;
    Dismiss();
    // Redeem has granted and saved everything by the time its text is shown.
    TipsManager::ShowTips(GiftCode::Redeem(answer));
}

}  // namespace Menu
