/*
 * Shows one campaign's picture in the phone or tablet layout and reports how the player leaves the
 * page. The campaign should be set before Show; both exits, Close and ShowApp, mark it as shown
 * and hide the page. The picture is held from Show until the page has gone.
 */
#include "game/services/promo/CrossPromoScreen.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Browser.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(CrossPromoScreen);

void CrossPromoScreen::Reflect(engine::Type<CrossPromoScreen>& type) {
    type.Base<UIScreen>();
    type.Field("_iphoneTexture", &CrossPromoScreen::_iphoneTexture)
        .Field("_ipadTexture", &CrossPromoScreen::_ipadTexture);
    type.Field("_iphoneView", &CrossPromoScreen::_iphoneView).Field("_ipadView", &CrossPromoScreen::_ipadView);
    type.Field("_campaign", &CrossPromoScreen::_campaign);
    type.Method("Close", &CrossPromoScreen::Close).Method("ShowApp", &CrossPromoScreen::ShowApp);
}

void CrossPromoScreen::OnWake() {
    EventAllAnimationsFinished.Add(this, [this](const engine::Ref<UIScreen>&) { OnAnimationsFinished(); });
}

void CrossPromoScreen::Show() {
    _iphoneView->SetActive(!App::IsIPad());
    _ipadView->SetActive(App::IsIPad());
    UIScreen::Show();
    App::GetCrossPromo()->ShowedBanner();
    // Without a campaign the page still opens, but no picture is set and no display is reported.
    if (!_campaign) return;
    // The exchange stores the new picture and hands the previous one to Destroy, so a second Show
    // does not leave the first picture behind.
    engine::Destroy(std::exchange(_picture, _campaign->Texture()));
    (App::IsIPad() ? _ipadTexture : _iphoneTexture)->SetMainTexture(_picture);
    Analytics::CrossPromoDisplay(*_campaign);
}

void CrossPromoScreen::OnAnimationsFinished() {
    // The picture stays on the page until the page has gone.
    if (Dismissing() || !Object().IsActiveSelf()) engine::Destroy(std::exchange(_picture, nullptr));
}

void CrossPromoScreen::Close() {
    if (_campaign) {
        Analytics::CrossPromoDismiss(*_campaign);
        _campaign->MarkAsShown();
    }
    Hide();
}

void CrossPromoScreen::ShowApp() {
    if (_campaign) {
        engine::Browser::Get().OpenUrl(_campaign->AppUrl());
        _campaign->MarkAsShown();
        Analytics::CrossPromoAccept(*_campaign);
    }
    Hide();
}
