/*
 * Requests the promotion for its ad site whenever it is enabled, and keeps the button hidden until
 * an answer with both a record and an icon arrives.
 */
#include "game/services/promo/GamePromotionADController.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/offers/ADControl.h"

REGISTER_TYPE(GamePromotionADController);

void GamePromotionADController::Reflect(engine::Type<GamePromotionADController>& type) {
    type.Field("adSite", &GamePromotionADController::adSite).Field("btnAD", &GamePromotionADController::btnAD);
    type.Field("adImg", &GamePromotionADController::adImg)
        .Method("OnClickToAD", &GamePromotionADController::OnClickToAD);
}

void GamePromotionADController::OnEnable() {
    // Hidden before the request, so an answer given during the call is not undone.
    btnAD->SetActive(false);
    ADControl::instance()->GetGamePromotionData(adSite, {this, &GamePromotionADController::OnPromotion});
}

void GamePromotionADController::OnPromotion(const GameShowData* data, engine::Ref<engine::Texture> icon) {
    if (!data || !icon) return;
    // The record is copied before the button appears, because a later click sends it back.
    adData = *data;
    btnAD->SetActive(true);
    adImg->SetMainTexture(icon);
}

void GamePromotionADController::OnClickToAD() {
    ADControl::instance()->ClickGamePromotionAD(adData, adSite);
}
