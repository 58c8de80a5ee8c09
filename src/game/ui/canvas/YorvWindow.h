#pragma once

#include "game/ui/windows/TweenedWindow.h"

namespace Menu {

/// A window of the second family, which only a `YorvWindowManager` sees.
class YorvWindow : public TweenedWindow<YorvWindow> {};

/// A window of the second family that the back key closes.
class YorvPopupWindow : public YorvWindow {
public:
    static void Reflect(engine::Type<YorvPopupWindow>& type);

    bool CanDismiss() const { return _canDismiss; }
    void SetCanDismiss(bool can) { _canDismiss = can; }

protected:
    void OnFrame() override;

private:
    bool _canDismiss = true;
};

/// The windows of the second family that are shown together.
class YorvScreen : public engine::Component {
public:
    static void Reflect(engine::Type<YorvScreen>& type);

    const std::vector<engine::Ref<YorvWindow>>& Windows() const { return _windows; }

private:
    std::vector<engine::Ref<YorvWindow>> _windows;
};

}  // namespace Menu
