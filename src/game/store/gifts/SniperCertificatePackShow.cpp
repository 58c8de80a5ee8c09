/*
 * Shows what the certificate gives, sells it and starts it once paid for. UpdateUI reads the pack
 * from the profile and the running state from the SniperCertificatePack instance, then offers
 * either the buy panel or the _hasGet sign. A buy click goes through the panel to OnAnswered,
 * which starts the certificate, redraws the view and pops up the rewards.
 */
#include "game/store/gifts/SniperCertificatePackShow.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/SniperCertificatePack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(SniperCertificatePackShow);

void SniperCertificatePackShow::Reflect(engine::Type<SniperCertificatePackShow>& type) {
    type.Field("_firstHardCount", &SniperCertificatePackShow::_firstHardCount)
        .Field("_firstSoftCount", &SniperCertificatePackShow::_firstSoftCount)
        .Field("_dailyHardCount", &SniperCertificatePackShow::_dailyHardCount)
        .Field("_dailySoftCount", &SniperCertificatePackShow::_dailySoftCount)
        .Field("_buyPanel", &SniperCertificatePackShow::_buyPanel)
        .Field("_hasGet", &SniperCertificatePackShow::_hasGet);
    type.Method("OnClickToBuy", &SniperCertificatePackShow::OnClickToBuy)
        .Method("OnClickPrivacyPolicyBtn", &SniperCertificatePackShow::OnClickPrivacyPolicyBtn)
        .Method("OnClickTermsOfServiceBtn", &SniperCertificatePackShow::OnClickTermsOfServiceBtn);
}

// Positions carry the meaning here: item 0 of the pack and of the daily rewards goes to the hard
// label, item 1 to the soft one. Both lists need at least two entries in that order.
void SniperCertificatePackShow::UpdateUI() {
    const engine::Ref<StoreItemPackData> pack = App::User()->SniperCertificatePack();
    const SniperCertificatePack& certificate = *SniperCertificatePack::Instance();
    const auto write = [](engine::Label& label, int count) {
        label.SetText(engine::Localization::Format("HardCurrency", count));
    };
    write(*_firstHardCount, pack->Items().at(0).Amount());
    write(*_firstSoftCount, pack->Items().at(1).Amount());
    write(*_dailyHardCount, certificate.DailyRewards().at(0).Count());
    write(*_dailySoftCount, certificate.DailyRewards().at(1).Count());
    _buyPanel->Set(pack);
    // CanGetReward decides both lines with opposite signs, so the panel and the sign never show
    // together.
    _buyPanel->Object().SetActive(!certificate.CanGetReward());
    _hasGet->SetActive(certificate.CanGetReward());
}

// Reached from this view's own button and also from the popup that wraps it, so both share one
// answer handler.
void SniperCertificatePackShow::OnClickToBuy() {
    if (_buyPanel) _buyPanel->BuyAny({this, &SniperCertificatePackShow::OnAnswered});
}

// Any other result returns early and leaves the certificate and the view as they were.
void SniperCertificatePackShow::OnAnswered(Store::BuyResult result) {
    if (result != Store::BuyResult::Succeeded) return;
    SniperCertificatePack& certificate = *SniperCertificatePack::Instance();
    // The popup lists what the pack itself yields first and the daily rewards after it, in one
    // list.
    const auto rewards =
        Utils::ConcatLists(App::User()->SniperCertificatePack()->GetRewardDataByLItem(1), certificate.DailyRewards());
    certificate.Start();
    // Has to follow Start, because UpdateUI picks between panel and sign from the certificate's
    // state at that moment.
    UpdateUI();
    PanelControl::Instance()->_getRewardPop->Show(rewards, nullptr, false, false, false, true);
}

void SniperCertificatePackShow::OnClickPrivacyPolicyBtn() {
    StoreSteps::OpenPrivacyPolicy();
}

void SniperCertificatePackShow::OnClickTermsOfServiceBtn() {
    StoreSteps::OpenTermsOfService();
}

}  // namespace Menu
