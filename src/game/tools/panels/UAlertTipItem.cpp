#include "game/tools/panels/UAlertTipItem.h"

#include <climits>

#include "engine/render/Screen.h"
#include "engine/widgets/core/UiRoot.h"
#include "engine/widgets/tweens/Motion.h"

namespace {

constexpr int kTipStepsPerScreen = 8;
constexpr float kTipRiseSeconds = 1;
constexpr float kTipLifeSeconds = 2.5f;

}  // namespace

void UAlertTipItem::OnEnable() {
    Object().SetSiblingIndex(INT_MAX);
}

// In real time, so that a tip shown over a paused mission still goes away.
void UAlertTipItem::startMove() {
    const int wholePixels = engine::Screen::Height() / kTipStepsPerScreen;
    // The tip moves in the units of the interface, which scales with the screen: an eighth of the screen in pixels is
    // as many units as it covers, so that the tip rises the same share of the screen at every window size.
    const auto root = Object().GetComponentInParent<engine::UiRoot>();
    const float step =
        root ? engine::Round(root->ScreenRect().height / kTipStepsPerScreen) : static_cast<float>(wholePixels);
    const float start = Object().LocalPosition().y;
    Rise(start, start + 2 * step, 0);
    Rise(start + 2 * step, start + 3 * step, kTipRiseSeconds);
    engine::Motion::Run(*this, kTipLifeSeconds, [](float) {}).InRealTime().OnComplete({this, [this] {
                                                                                           engine::Destroy(&Object());
                                                                                       }});
}

void UAlertTipItem::Rise(float from, float to, float delaySeconds) {
    const auto place = [this, from, to](float factor) {
        engine::Vector3 position = Object().LocalPosition();
        position.y = engine::Round(engine::Lerp(from, to, factor));
        Object().SetLocalPosition(position);
    };
    engine::Motion::Run(*this, kTipRiseSeconds, place).After(delaySeconds).InRealTime();
}
