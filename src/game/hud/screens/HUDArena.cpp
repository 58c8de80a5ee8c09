/*
 * Drives the parts of the HUD that show health, hurt marks, kills and markers in an arena match.
 * The mission pushes most of the state in, while CheckPVPHavePeople is polled from OnFrame.
 * Markers are copied from templates under _pvpContent, which OnWake leaves active only in arena
 * levels.
 */
#include "engine/core/Random.h"
#include "engine/widgets/toolkit/Widget.h"
#include "game/arena/match/PVPKillDownTipControl.h"
#include "game/arena/match/PVPKillerArrow.h"
#include "game/arena/match/PVPKillerBlood.h"
#include "game/arena/match/PVPKillerName.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayUserInfoPopup.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/widgets/FillProgressBar.h"
#include "game/ui/windows/PanelControl.h"

// The widgets of the HUD that only arena matches use.

namespace GameScreen {

void HUD::OnClickToUserInfos() {
    constexpr int ReliveSeconds = 5;
    PanelControl::Instance()->_pvpPlayUserInfoPopup->Show(false, ReliveSeconds);
}

void HUD::CheckPVPHavePeople() {
    // Without an arena controller the indicator keeps its last state.
    if (const auto arena = PVPLevelController::Instance()) {
        _pvpScreenHavePeopleObj->SetActive(!arena->manInScreenList.empty());
    }
}

void HUD::UpdateUserHp(float curHp, float maxHp) {
    _pvpUserHpBar->Refresh(curHp, maxHp);
}

void HUD::SetUserHurt() {
    // Tested before the tip is switched on; the other way round the blood would not be placed at
    // all.
    if (!_pvpUserHurtTip->IsActiveSelf()) PlaceBloodOnAnEdge();
    _pvpUserHurtTip->SetActive(true);
}

void HUD::PlaceBloodOnAnEdge() {
    enum Edge { Left, Right, Bottom, Top, Count };
    // Positions are measured from the parent's centre, so half its size reaches an edge. For a
    // parent of 800 by 600, Left gives x = -400 with y between -300 and 300, and Top gives y = 300
    // with x between -400 and 400.
    const engine::Vector2 half = _pvpUserHurtBoodTF->Parent()->GetComponent<engine::Widget>()->Size() / 2.0f;
    const int edge = engine::Random::Range(0, int{Count});
    engine::Vector3 position(0);
    if (edge == Left || edge == Right) {
        position = {edge == Left ? -half.x : half.x, engine::Random::Range(-half.y, half.y), 0};
    } else {
        position = {engine::Random::Range(-half.x, half.x), edge == Bottom ? -half.y : half.y, 0};
    }
    _pvpUserHurtBoodTF->SetLocalPosition(position);
}

void HUD::ShowPVPKillDownTip(PVPManBase* killer, PVPManBase* killed, int score) {
    // OnWake hides the tip, so it has to be activated again before an entry can be seen.
    _pvpKillDownTip->Object().SetActive(true);
    _pvpKillDownTip->AddKillDownTip(killer, killed, score);
}

engine::Ref<engine::SceneObject> HUD::CreateArenaMarker(const engine::Ref<engine::SceneObject>& original) {
    const auto marker = engine::Instantiate(original, _pvpContent);
    // Resets the copy's local scale, so a scale set on the template has no effect on the marker.
    marker->SetLocalScale(engine::Vector3(1));
    return marker;
}

engine::Ref<PVPKillerBlood> HUD::GetPVPKillerHpObj() {
    return CreateArenaMarker(_pvpKillerHpTemplate)->GetComponent<PVPKillerBlood>();
}

engine::Ref<PVPKillerArrow> HUD::GetDirectionArrowObj() {
    return CreateArenaMarker(_pvpArrowTemplate)->GetComponent<PVPKillerArrow>();
}

engine::Ref<PVPKillerName> HUD::GetPVPNameObj() {
    return CreateArenaMarker(_pvpNameTemplate)->GetComponent<PVPKillerName>();
}

}  // namespace GameScreen
