#pragma once

#include "engine/scene/Component.h"
#include "game/content/rewards/RewardsData.h"

#include <string>

namespace GameScreen {

class WinMission;

/// The win screen: it shows the win panel, relays its buttons and reports the win.
class WinChooser : public engine::Component {
public:
    static void Reflect(engine::Type<WinChooser>& type);

    engine::Event<> Next;
    engine::Event<> Retry;

    void SetInfo(const std::string& winMessage, const RewardsData::Info& rewards, bool firstWin, int levelIndex);
    void SetLockButtons(bool locked);
    bool OngoingCoinAnimation() const;
    void DisableVideoButton();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportWin() const;

    engine::Ref<WinMission> winWithVideo;
    engine::Ref<engine::SceneObject> _topBar;
    engine::Ref<engine::SceneObject> _optionBtn;
};

}  // namespace GameScreen
