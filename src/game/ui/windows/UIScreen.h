#pragma once

#include "engine/scene/Component.h"

/// A full-screen page outside the window managers, whose tweens always play in full.
class UIScreen : public engine::Component {
public:
    static void Reflect(engine::Type<UIScreen>& type);

    bool animate = false;
    /// Also raised by a hide that needs no animation.
    engine::Event<engine::Ref<UIScreen>> EventAllAnimationsFinished;

    virtual void Show();
    virtual void Hide();
    bool IsActive() const { return Object().IsActiveInHierarchy() || _dismissing; }
    bool Dismissing() const { return _dismissing; }

private:
    void ReplayTweens(bool forward);
    void TweenFinished();

    bool _dismissing = false;
    int _activeTweeners = 0;
};
