/*
 * Declares the certificate's view, which redraws itself each time it is enabled and again after a
 * successful purchase.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/store/Store.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

class BuyPanel;

/// Sells the certificate and starts it, or shows that it runs.
class SniperCertificatePackShow : public engine::Component {
public:
    static void Reflect(engine::Type<SniperCertificatePackShow>& type);

    void UpdateUI();
    void OnClickToBuy();
    void OnClickPrivacyPolicyBtn();
    void OnClickTermsOfServiceBtn();

protected:
    void OnEnable() override { UpdateUI(); }

private:
    void OnAnswered(Store::BuyResult result);

    // The first two labels show the amounts that the pack holds, the two daily ones the counts of
    // the certificate's daily rewards.
    engine::Ref<engine::Label> _firstHardCount;
    engine::Ref<engine::Label> _firstSoftCount;
    engine::Ref<engine::Label> _dailyHardCount;
    engine::Ref<engine::Label> _dailySoftCount;
    engine::Ref<BuyPanel> _buyPanel;
    // Active while the certificate's CanGetReward holds, when _buyPanel is hidden.
    engine::Ref<engine::SceneObject> _hasGet;
};

}  // namespace Menu
