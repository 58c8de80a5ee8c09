#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

/// The first tween on the object and the first on each of its active children: those that open and close it.
std::vector<engine::Ref<engine::Tween>> OpeningTweensOf(const engine::SceneObject& object);

namespace Menu {

/// What the windows of both families do: they open by playing their tweens forward and close by playing them back.
template <class Self>
class TweenedWindow : public engine::Component {
public:
    static void Reflect(engine::Type<TweenedWindow>& type);

    engine::Event<engine::Ref<Self>> WillShow;
    /// Never raised by a window without tweens.
    engine::Event<engine::Ref<Self>> Shown;
    engine::Event<engine::Ref<Self>> WillDismiss;
    /// Raised by every deactivation, whatever its cause.
    engine::Event<engine::Ref<Self>> Dismissed;

    /// A window that is closing turns round; one that is open or opening is left alone.
    void Show();
    virtual void Dismiss();

    std::vector<engine::Ref<engine::Tween>> Tweeners() const;
    int ActiveTweeners() const;
    bool IsTransitioning() const { return Object().IsActiveInHierarchy() && ActiveTweeners() > 0; }

protected:
    // Overrides of these four call them.
    virtual void OnWillShow() { WillShow(AsSelf()); }
    virtual void OnWillDismiss() { WillDismiss(AsSelf()); }
    void OnWake() override;
    void OnDisable() override;

    void SetPlayReverseOnDismiss(bool on) { _playReverseOnDismiss = on; }

private:
    Self* AsSelf() { return static_cast<Self*>(this); }
    void PlayTweens(bool forward);
    void TweenFinished();
    void CheckShown();
    void CheckDismissed();

    std::vector<engine::Ref<engine::Tween>> _extraTweeners;
    bool _playReverseOnDismiss = true;
    bool _dismissing = false;
};

}  // namespace Menu
