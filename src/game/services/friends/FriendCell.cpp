/*
 * Shows a friend and routes presses on the give, request and collect buttons to the handlers
 * passed to Setup. The owner sets the release times, then calls UpdateTimers, which passes them to
 * the two FriendsCellButtons. A press on a blocked button ends either in an alert or in nothing,
 * as Press decides.
 */
#include "game/services/friends/FriendCell.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/time/AppDateTime.h"

REGISTER_TYPE(FriendCell);

namespace {

constexpr const char* kGiftLimitKey = "FriendsSentGiftLimitReachedAlert";
constexpr const char* kRequestLimitKey = "FriendsSentRequestLimitReachedAlert";

std::string SentAlertText(int available, const char* limitKey) {
    using namespace engine::Localization;
    // With 3 left the alert ends in the count text formatted with 3; with 0 or fewer it ends in
    // the limit text.
    return Get("FriendsSentAlert") + " " +
           (available < 1 ? Get(limitKey) : Format("FriendsAvailableGiftsCount", available));
}

}  // namespace

// The registered names are plain strings, so renaming a member does not change them.
void FriendCell::Reflect(engine::Type<FriendCell>& type) {
    type.Field("labelName", &FriendCell::labelName).Field("texturePicture", &FriendCell::texturePicture);
    type.Field("requestButton", &FriendCell::requestButton).Field("giveButton", &FriendCell::giveButton);
    type.Field("collectButton", &FriendCell::collectButton).Field("badge", &FriendCell::badge);
    type.Field("_giveButtonSprite", &FriendCell::_giveButtonSprite);
    type.Method("OnPressedGive", &FriendCell::OnPressedGive).Method("OnPressedRequest", &FriendCell::OnPressedRequest);
    type.Method("OnPressedCollect", &FriendCell::OnPressedCollect);
}

// Does not touch the release times or the timers; those need giveRelease, requestRelease and a
// call to UpdateTimers.
void FriendCell::Setup(std::string id, const std::string& name, engine::Ref<engine::Texture> picture, bool showBadge,
                       bool showCollect, Handler onGive, Handler onRequest, Handler onCollect) {
    facebookId = std::move(id);
    pressedGive = std::move(onGive);
    pressedRequest = std::move(onRequest);
    pressedCollect = std::move(onCollect);
    labelName->SetText(name);
    UpdatePicture(picture);
    SetupBadge(showBadge);
    SetupCollect(showCollect);
}

void FriendCell::SetupBadge(bool show) {
    badge->SetActive(show);
    _giveButtonSprite->SetSpriteName(show ? "ButtonOrange" : "ButtonGray");
}

void FriendCell::SetupCollect(bool show) {
    // The two buttons always get opposite states, so exactly one of them is switched on.
    collectButton->Object().SetActive(show);
    requestButton->Object().SetActive(!show);
}

void FriendCell::UpdatePicture(engine::Ref<engine::Texture> picture) {
    texturePicture->SetMainTexture(picture);
}

// The buttons do not refresh themselves, so the countdown text moves on only when this is called
// again.
void FriendCell::UpdateTimers(bool giveEnabled, bool requestEnabled) {
    giveButton->UpdateButton(giveRelease, giveEnabled);
    requestButton->UpdateButton(requestRelease, requestEnabled);
}

void FriendCell::ShowGiftSentNotification(int availableRequests) {
    giveButton->ShowAlert(SentAlertText(availableRequests, kGiftLimitKey));
}

void FriendCell::ShowRequestSentNotification(int availableRequests) {
    requestButton->ShowAlert(SentAlertText(availableRequests, kRequestLimitKey));
}

void FriendCell::OnPressedGive() {
    Press(*giveButton, pressedGive, giveRelease, kGiftLimitKey);
}

void FriendCell::OnPressedRequest() {
    Press(*requestButton, pressedRequest, requestRelease, kRequestLimitKey);
}

void FriendCell::Press(FriendsCellButton& button, const Handler& handler, engine::DateTime release,
                       const char* limitKey) {
    // An enabled button hands the cell itself to the handler, which can read facebookId from it.
    if (button.isEnabled()) return handler(*this);
    // A disabled button whose release time has passed is blocked for another reason, so the limit
    // is explained. While the release time is still ahead, the button already shows its countdown
    // and the press stays silent.
    if (release <= AppDateTime::UtcNow()) button.ShowAlert(engine::Localization::Get(limitKey));
}

void FriendCell::OnPressedCollect() {
    // The handler runs only for a button that can be used.
    if (!collectButton->IsInteractable()) return;
    // Swapped before the handler runs, so a handler that calls SetupCollect itself has the last
    // word.
    SetupCollect(false);
    pressedCollect(*this);
}
