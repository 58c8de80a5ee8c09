/*
 * Holds stateless steps shared by the mission screens, which read the profile, the selected region
 * and the service singletons at each call.
 */
#include "game/hud/screens/ScreenSteps.h"

#include "engine/input/Input.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/ADControl.h"
#include "game/sdk/GameEvents.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/tools/UDataSupport.h"
#include "game/ui/windows/PanelControl.h"

namespace GameScreen {

bool BackKeyPressed() {
    return engine::Input::KeyDown(engine::Key::Escape);
}

void ShowOptionsButtonIfDue(engine::SceneObject* button) {
    constexpr int LastTutorialLevel = 2;
    const auto region = App::User()->Regions().Selected();
    // In region 0 the top normal level must be numbered 3 or higher: 2 keeps the button hidden, 3
    // shows it. Any other region shows it without looking at the levels.
    ShowIfSet(button, region->Number() != 0 || region->NormalLevels().Top()->Number() > LastTutorialLevel);
}

void ShowSelectedRegion(engine::TextureWidget* portrait) {
    if (portrait) portrait->SetMainTexture(App::User()->Regions().Selected()->RegionPreviewPortrait());
}

void RestartAll(const std::vector<engine::Ref<engine::Tween>>& tweens) {
    for (const auto& tween : tweens) {
        // Empty entries in the list are skipped.
        if (tween) tween->Restart();
    }
}

void OpenVipOffer() {
    PanelControl::Instance()->_giftVIP->Show(nullptr, true);
}

void ReportGameOver(bool won, int coins) {
    // The duration is real time since `startLevelTimes`, which must have been set for this
    // mission. Fractions are dropped, so 95.8 is reported as 95.
    const int seconds = engine::TruncateToInt(engine::Time::RealNow() - ADControl::instance()->startLevelTimes);
    USDKUtils::ULogSender::SendGameOverLog(won, 0, 0, 0, seconds, coins);
    GameEvents::sendGameResult(UDataSupport::Instance()->CurrentGameLevel(), won);
    SDKInit::ShowCommentCount();
}

}  // namespace GameScreen
