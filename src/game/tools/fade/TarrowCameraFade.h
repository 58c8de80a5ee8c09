/*
 * Turns the fade shorthands into one Fade call and keeps what the drawing needs: the action with
 * its texture and alpha, the tint and the size. Only one fade runs at a time, since they all share
 * the one action.
 */
#pragma once

#include "game/tools/fade/TarrowCameraFadeAction.h"
#include "game/tools/pools/TarrowInstanceMono.h"

namespace engine {
class ImmediatePass;
}

/// Covers the whole screen with one colour, black by default, whose opacity it animates in game time.
class TarrowCameraFade : public TarrowInstanceMono<TarrowCameraFade> {
public:
    static constexpr float DefaultDuration = 0.5f;

    // Starting a fade restarts the clock and replaces the callback, so that of an unfinished fade
    // never runs. A duration of 0 completes at the first update.
    void Fade(TarrowCameraFadeType fadeTypeVal, float durationVal, engine::Callback<> callback);
    void FadeIn(engine::Callback<> callback) { FadeIn(DefaultDuration, std::move(callback)); }
    void FadeIn(float durationVal, engine::Callback<> callback) {
        Fade(TarrowCameraFadeType::In, durationVal, std::move(callback));
    }
    void FadeOut(engine::Callback<> callback) { FadeOut(DefaultDuration, std::move(callback)); }
    void FadeOut(float durationVal, engine::Callback<> callback) {
        Fade(TarrowCameraFadeType::Out, durationVal, std::move(callback));
    }
    void FadeInOut(engine::Callback<> callback) { FadeInOut(DefaultDuration, std::move(callback)); }
    void FadeInOut(float durationVal, engine::Callback<> callback) {
        Fade(TarrowCameraFadeType::InOut, durationVal, std::move(callback));
    }

    void SetTexture(engine::Color textureColorVal = engine::Color::Black());
    // The texture goes into the current action and is lost when SetAction replaces that. It stays
    // the caller's to destroy.
    void SetTexture(engine::Ref<engine::Texture> textureVal) { fadeAction->texture = textureVal; }
    /// The whole screen, whatever its size.
    void SetRect() { guiSize.reset(); }
    // A fixed size, which does not follow the screen until SetRect() clears it.
    void SetRect(float widthVal, float heightVal) { guiSize = engine::Vector2(widthVal, heightVal); }
    // A running fade is dropped along with its action.
    void SetAction() { fadeAction = std::make_shared<TarrowCameraFadeAlpha>(); }

    std::shared_ptr<TarrowCameraFadeAction> fadeAction = std::make_shared<TarrowCameraFadeAlpha>();

protected:
    void OnInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Draw(engine::ImmediatePass& pass);

    engine::Color guiColor = engine::Color::White();
    // When empty, the screen's size is read anew at each draw.
    std::optional<engine::Vector2> guiSize;
    engine::Ref<engine::Texture> _ownTexture;
};
