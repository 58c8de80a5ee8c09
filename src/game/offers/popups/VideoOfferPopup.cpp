/*
 * Holds two independent pieces for rewarded videos. VideoOfferPopup shows an amount, passes a
 * press on to the end-of-mission interactor and hides itself. VideoCurrency sets up a watch button
 * from the remote configuration and can pay a configured amount of an item, then save and confirm
 * it. They share no state.
 */
#include "game/offers/popups/VideoOfferPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/content/items/ItemData.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/sdk/QVNSDK.h"
#include "game/ui/windows/GiftConfirmationPopup.h"

namespace Menu {

REGISTER_TYPE(VideoOfferPopup);
REGISTER_TYPE(VideoCurrency);

void VideoOfferPopup::Reflect(engine::Type<VideoOfferPopup>& type) {
    type.Field("_reward", &VideoOfferPopup::_reward);
    type.Method("OnCancelPressed", &VideoOfferPopup::OnCancelPressed)
        .Method("OnWatchPressed", &VideoOfferPopup::OnWatchPressed);
}

void VideoOfferPopup::SetReward(int reward) {
    // Groups the digits and drops decimals, so 1500 reads "+ 1,500" in English formatting.
    if (_reward) _reward->SetText("+ " + engine::Format("{0:N0}", reward));
}

void VideoOfferPopup::OnWatchPressed() {
    App::GetFinishLevelRewardVideoInteractor()->OnWatchVideoPressed();
    // Hides the widget on the press itself, without waiting for the outcome of the video.
    Object().SetActive(false);
}

void VideoOfferPopup::OnCancelPressed() {
    Object().SetActive(false);
}

void VideoCurrency::VideoCurrencyConfig::Reflect(engine::Type<VideoCurrencyConfig>& type) {
    type.Field("Enabled", &VideoCurrencyConfig::Enabled)
        .Field("HardCurrencyReward", &VideoCurrencyConfig::HardCurrencyReward);
}

void VideoCurrency::Reflect(engine::Type<VideoCurrency>& type) {
    type.Field("_watchButton", &VideoCurrency::_watchButton)
        .Field("_giftConfirmationPopup", &VideoCurrency::_giftConfirmationPopup)
        .Field("_currencyData", &VideoCurrency::_currencyData)
        .Field("_hideWhenNotAvailable", &VideoCurrency::_hideWhenNotAvailable);
    type.Method("OnWatchVideo", &VideoCurrency::OnWatchVideo);
}

// Takes its values from the member initialisers in the header: enabled, with a reward of 1.
const VideoCurrency::VideoCurrencyConfig VideoCurrency::VideoCurrencyConfig::Default{};

const VideoCurrency::VideoCurrencyConfig& VideoCurrency::Config() {
    return RemoteConfig::GetOrDefault<VideoCurrencyConfig>("VideoCurrency");
}

void VideoCurrency::OnEnable() {
    if (!_watchButton) return;
    // This visibility lasts only when _hideWhenNotAvailable is off: an enabled button then shows
    // greyed out. With the flag on, the button ends up hidden whatever the configuration says.
    _watchButton->Object().SetActive(Config().Enabled);
    // Nothing pays for a watched video here yet, so the button never invites one.
    if (_hideWhenNotAvailable) {
        _watchButton->Object().SetActive(false);
    } else {
        _watchButton->SetInteractable(false);
    }
}

void VideoCurrency::OnWatchVideo() {
    // Blocked before the video is requested, so a second press cannot ask for another one.
    if (_watchButton) _watchButton->SetInteractable(false);
    QVNSDK::ShowAdAndVideo(static_cast<int>(-1), {this, [](bool, PushType, AdPlayResultCode, int) {}});
}

void VideoCurrency::OnSuccessfulWatch() {
    // Read once, so the amount added and the amount shown in the confirmation are the same.
    // _currencyData must be set, while the confirmation popup is optional.
    const int reward = Config().HardCurrencyReward;
    _currencyData->AddAmount(reward);
    // Saved before the confirmation opens, so quitting while it is on screen does not lose the
    // reward.
    App::SaveGame();
    if (_giftConfirmationPopup)
        _giftConfirmationPopup->Show(_currencyData, "VideoWatched", "VideoCurrencyContent", reward);
}

}  // namespace Menu
