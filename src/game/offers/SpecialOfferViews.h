#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct WeaponSalePromotion;
namespace engine {
class Label;
}

namespace Menu {
class Arsenal;
}

/// One panel of the running promotions: title, best discount and, for a limited one, a countdown.
class SpecialOfferView : public engine::Component {
public:
    static void Reflect(engine::Type<SpecialOfferView>& type);

    const WeaponSalePromotion* Promotion() const { return _promotion; }
    void SetPromotion(const WeaponSalePromotion* promotion);
    void UpdateUI();
    /// Prepares the arsenal to list exactly the promoted weapons.
    void OnGetItPressed();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Label> _labelTitle;
    engine::Ref<engine::Label> _labelDiscount;
    engine::Ref<engine::Label> _labelTimeLeft;
    engine::Ref<Menu::Arsenal> _arsenal;
    std::string _location;
    /// Points into the remote configuration's record, which lasts for the run.
    const WeaponSalePromotion* _promotion = nullptr;
};

/// The row of promotion panels on the menus' home screen.
class SpecialOfferHomeController : public engine::Component {
public:
    static void Reflect(engine::Type<SpecialOfferHomeController>& type);

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<SpecialOfferView>> views;
};
