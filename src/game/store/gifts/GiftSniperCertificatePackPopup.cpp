/*
 * Puts the certificate's view inside a gift popup and forwards the buy and terms clicks to it. The
 * result of a purchase therefore comes back to the view, which starts the certificate itself.
 */
#include "game/store/gifts/GiftSniperCertificatePackPopup.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/store/gifts/SniperCertificatePackShow.h"

namespace Menu {

REGISTER_TYPE(GiftSniperCertificatePackPopup);

void GiftSniperCertificatePackPopup::Reflect(engine::Type<GiftSniperCertificatePackPopup>& type) {
    type.Base<GiftPackPopup>().Field("_show", &GiftSniperCertificatePackPopup::_show);
    type.Method("OnClickTermsOfServiceBtn", &GiftSniperCertificatePackPopup::OnClickTermsOfServiceBtn);
}

// Read from the user's profile on each call in place of _packData, so the base binds its panel and
// reports a refusal with this pack.
engine::Ref<StoreItemPackData> GiftSniperCertificatePackPopup::Pack() const {
    return App::User()->SniperCertificatePack();
}

void GiftSniperCertificatePackPopup::OnClickToBuy() {
    _show->OnClickToBuy();
}

void GiftSniperCertificatePackPopup::OnClickTermsOfServiceBtn() {
    _show->OnClickTermsOfServiceBtn();
}

}  // namespace Menu
