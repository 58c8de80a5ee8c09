#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine
class PVPPlayerInfoLabel;
struct PVPUser;

/// Opens an arena match: it lists the seven opponents and counts down, in real time, to the start.
class PVPBriefing : public engine::Component {
public:
    static void Reflect(engine::Type<PVPBriefing>& type);

    engine::Event<> StartMission;

    static void Show();
    void SetInfo(const std::vector<PVPUser>& userList);
    void OnStartMission();

protected:
    void OnEnable() override;

private:
    engine::Routine CountDown();

    engine::Ref<engine::Grid> _userListGrid;
    std::vector<engine::Ref<PVPPlayerInfoLabel>> _userInfoLabels;
    engine::Ref<engine::Label> _downTimeLabel;
    float MaxStartDownTime = 3;
    double curDownTime = 0;
};
