#pragma once

#include "engine/scene/Component.h"

class ItemData;
namespace engine {
class ButtonBase;
class Label;
}  // namespace engine

namespace Menu {

class GiftConfirmationPopup;

/// The end-of-mission widget that offers a reward for a video.
class VideoOfferPopup : public engine::Component {
public:
    static void Reflect(engine::Type<VideoOfferPopup>& type);

    void SetReward(int reward);
    void OnCancelPressed();
    void OnWatchPressed();

private:
    engine::Ref<engine::Label> _reward;
};

/// A watch button for a remotely configured diamond reward. It is never usable once enabled, as configured.
class VideoCurrency : public engine::Component {
public:
    struct VideoCurrencyConfig {
        static void Reflect(engine::Type<VideoCurrencyConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const VideoCurrencyConfig Default;

        bool Enabled = true;
        int HardCurrencyReward = 1;
    };

    static void Reflect(engine::Type<VideoCurrency>& type);
    static const VideoCurrencyConfig& Config();

    void OnWatchVideo();
    void OnSuccessfulWatch();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ButtonBase> _watchButton;
    engine::Ref<GiftConfirmationPopup> _giftConfirmationPopup;
    engine::Ref<ItemData> _currencyData;
    bool _hideWhenNotAvailable = false;
};

}  // namespace Menu
