/*
 * Declares a popup that takes its pack from the profile and overrides the buy click, so that the
 * nested _show handles the purchase and its answer.
 */
#pragma once

#include "game/store/gifts/GiftPackPopup.h"

namespace Menu {

class SniperCertificatePackShow;

/// The certificate's view as a popup.
class GiftSniperCertificatePackPopup : public GiftPackPopup {
public:
    static void Reflect(engine::Type<GiftSniperCertificatePackPopup>& type);

    void OnClickToBuy() override;
    void OnClickTermsOfServiceBtn();

protected:
    engine::Ref<StoreItemPackData> Pack() const override;

private:
    engine::Ref<SniperCertificatePackShow> _show;
};

}  // namespace Menu
