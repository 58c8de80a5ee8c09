#pragma once

#include "game/menus/home/HomeLogoControl.h"
#include "game/menus/home/TitleWindow.h"

namespace Menu {

/// The title screen: the root of the menus, without the top bar.
class Home : public TitleWindow {
public:
    static void Reflect(engine::Type<Home>& type);

    /// Acts once in a run.
    void SetLoadLevelProgress(bool beLoad, engine::Ref<LevelData> level);
    void OnClickToExit();
    /// A one-time gift of diamonds.
    void GiveGems();

    /// Back to how a run starts, for a host that runs the game more than once in one process.
    static void ResetRun() {
        beLogoAni = true;
        beLoadLevelProgress = false;
        beADPre = false;
    }

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<GetRewardPopup> VideoRewardPopup() const override { return _getRewardPop; }

private:
    /// For the life of the process, though the screen comes and goes: the logo's entrance is still to come, the load
    /// bar and the ad page have been asked for.
    static inline bool beLogoAni = true;
    static inline bool beLoadLevelProgress = false;
    static inline bool beADPre = false;

    void ShowLogo();
    engine::Routine AppearLogo();

    engine::Ref<HomeLogoControl> _homoLogoControl;
    engine::Ref<engine::SceneObject> _topBar;
    engine::Ref<GetRewardPopup> _getRewardPop;
    engine::Ref<engine::SceneObject> btnCDKey;
};

}  // namespace Menu
