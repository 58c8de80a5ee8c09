/*
 * Fills the map with one item for each region, offers the start and video buttons, and shows some
 * user grades an ad on entry. Region items come from a list whose first entry has to be authored,
 * since the others are cloned from it. The items are refreshed each time the panel is enabled.
 */
#include "game/menus/canvas/PanelMissionsMap.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/menus/canvas/map/MissionInfo.h"
#include "game/offers/ADControl.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(PanelMissionsMap);

void PanelMissionsMap::Reflect(engine::Type<PanelMissionsMap>& type) {
    type.Base<BasePanel>()
        .Field("missionInfo", &PanelMissionsMap::missionInfo)
        .Field("regionItemUICoinfigList", &PanelMissionsMap::regionItemUICoinfigList);
    type.Method("OnClickToStartGame", &PanelMissionsMap::OnClickToStartGame)
        .Method("OnClickToWatchVideo", &PanelMissionsMap::OnClickToWatchVideo);
}

void PanelMissionsMap::OnEnable() {
    // Without a score manager the fallback grade is 默认付费用户, which is neither of the two grades
    // tested below, so no ad is shown.
    const auto grade = UserAppraiseScoreManager::Instance() ? UserAppraiseScoreManager::Instance()->GetUserScoreGrade()
                                                            : UserScoreGrade::默认付费用户;
    if (grade == UserScoreGrade::广告_强弹用户 || grade == UserScoreGrade::强弹用户) {
        if (const auto ads = ADControl::instance()) ads->ShowAD(WatchVideoSite::强弹插屏, {});
    }
    SetInitRegionItemUI();
}

void PanelMissionsMap::SetInitRegionItemUI() {
    // The first item is the template for the others, so without it nothing can be built.
    if (regionItemUICoinfigList.empty() || !regionItemUICoinfigList[0].regionItemUI) return;
    const engine::Ref<engine::SceneObject> first = &regionItemUICoinfigList[0].regionItemUI->Object();
    auto& regions = App::User()->Regions();
    // The shorter side sets the limit: five entries and three regions give three items, and the
    // other two entries are left alone.
    for (int i = 0; i < static_cast<int>(regionItemUICoinfigList.size()) && i < regions.Count(); ++i) {
        RegionItemUIConfig& config = regionItemUICoinfigList[i];
        // The clone is stored in its entry, so the next time the panel is enabled the item is only
        // given fresh data.
        if (!config.regionItemUI) {
            const engine::Ref<engine::SceneObject> clone = engine::Instantiate(first, &*first->Parent());
            // The pose is copied in local terms, so the clone has the same offset, rotation and
            // scale under the shared parent as the first item.
            clone->SetLocalPose(first->LocalPosition(), first->LocalRotation(), first->LocalScale());
            // The count already includes the clone. With four children before it there are now
            // five, so it goes to index 3 and the last place stays with another child.
            clone->SetSiblingIndex(first->Parent()->ChildCount() - 2);
            config.regionItemUI = clone->GetComponent<RegionItemUI>();
        }
        config.regionItemUI->SetRegionData(regions[i]);
        config.regionItemUI->SetInit(config);
    }
}

void PanelMissionsMap::OnClickToStartGame() {
    // This button starts from the first region, whichever region is selected at the moment.
    App::PlayLevel(App::User()->Regions()[0]->NormalLevels().Top());
}

void PanelMissionsMap::OnClickToWatchVideo() {
    ADControl::instance()->SetControlWatchVideo(
        WatchVideoType::封面钻石, WatchVideoSite::关卡地图, false,
        engine::Callback<bool>(this,
                               [](bool success) {
                                   // The reward is shown only for a video that was watched with
                                   // success; a failed one ends here without a message.
                                   if (!success) return;
                                   const auto popup = PanelControl::Instance()->_getRewardPop.Get();
                                   // The popup is fetched when the video ends, not when the button
                                   // is pressed, and may be absent by then.
                                   if (popup)
                                       popup->Show(ADControl::instance()->GetWatchVideoReward(WatchVideoType::封面钻石),
                                                   {}, true);
                               }),
        false, true);
}

}  // namespace Menu
