/*
 * Opens the briefing screen, lists the match's players and counts down to the start. Show switches
 * the screen and passes the manager's player list to SetInfo, which fills the rows and starts the
 * countdown routine; when that runs out, OnStartMission raises the StartMission event for its
 * subscribers.
 */
#include "game/arena/match/PVPBriefing.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/utils/SceneUtils.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/widgets/PVPPlayerInfoLabel.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/sdk/SDKInit.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPBriefing);

void PVPBriefing::Reflect(engine::Type<PVPBriefing>& type) {
    type.Field("_userListGrid", &PVPBriefing::_userListGrid)
        .Field("_userInfoLabels", &PVPBriefing::_userInfoLabels)
        .Field("_downTimeLabel", &PVPBriefing::_downTimeLabel)
        .Field("MaxStartDownTime", &PVPBriefing::MaxStartDownTime);
}

void PVPBriefing::Show() {
    const auto panels = PanelControl::Instance();
    if (!panels || !panels->_pvpBriefing) return;
    if (panels->_screenManager) panels->_screenManager->ShowScreen<PVPBriefing>();
    panels->_pvpBriefing->SetInfo(PVPDataManager::Instance()->PVPPlayerList);
}

void PVPBriefing::OnEnable() {
    TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Tournament);
}

void PVPBriefing::SetInfo(const std::vector<PVPUser>& userList) {
    for (size_t i = 0; i < userList.size(); ++i) {
        if (i >= _userInfoLabels.size()) {
            // Extra rows are copies of the first, so at least one must be set up; at() throws on
            // an empty list. The reference is not used after push_back, which may move the
            // elements.
            const auto& first = _userInfoLabels.at(0);
            const auto row =
                engine::Instantiate(engine::Ref<engine::SceneObject>(&first->Object()),
                                    _userListGrid ? &_userListGrid->Object() : first->Object().Parent().Get());
            Utils::ResetLocal(*row);
            _userInfoLabels.push_back(row->GetComponent<PVPPlayerInfoLabel>());
        }
        _userInfoLabels[i]->RefreshPlayerInfo(userList[i]);
    }
    if (_downTimeLabel) _downTimeLabel->SetText(fmt::format("{}", MaxStartDownTime));
    StartRoutine(CountDown());
}

engine::Routine PVPBriefing::CountDown() {
    AWAIT(engine::EndOfFrame());
    // The end time is taken after the first frame has finished, so the work of opening the screen
    // does not eat into the countdown.
    curDownTime = engine::Time::RealNow() + MaxStartDownTime;
    while (curDownTime - engine::Time::RealNow() >= 0) {
        if (_downTimeLabel)
            _downTimeLabel->SetText(std::to_string(static_cast<int>(curDownTime - engine::Time::RealNow() + 1)));
        AWAIT(engine::NextFrame());
    }
    if (_downTimeLabel) _downTimeLabel->SetText("0");
    // Gives the zero a frame on screen before the match starts.
    AWAIT(engine::NextFrame());
    OnStartMission();
}

void PVPBriefing::OnStartMission() {
    SDKInit::SendEnterGameLog(8, true);
    StartMission();
}
