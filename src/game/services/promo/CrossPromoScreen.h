#pragma once

#include "game/services/promo/CrossPromo.h"
#include "game/ui/windows/UIScreen.h"

namespace engine {
class TextureWidget;
}

/// A full-screen page for one campaign, laid out for a phone or a tablet. Nothing in the game shows it.
class CrossPromoScreen : public UIScreen {
public:
    static void Reflect(engine::Type<CrossPromoScreen>& type);

    void SetCampaign(std::optional<CrossPromo::Campaign> campaign) { _campaign = std::move(campaign); }
    void Show() override;
    void Close();
    /// Opens the other app's store page.
    void ShowApp();

protected:
    void OnWake() override;

private:
    void OnAnimationsFinished();

    engine::Ref<engine::TextureWidget> _iphoneTexture;
    engine::Ref<engine::TextureWidget> _ipadTexture;
    engine::Ref<engine::SceneObject> _iphoneView;
    engine::Ref<engine::SceneObject> _ipadView;
    std::optional<CrossPromo::Campaign> _campaign;
    engine::Ref<engine::Texture> _picture;
};
