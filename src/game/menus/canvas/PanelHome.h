#pragma once

#include "game/menus/home/TitleWindow.h"

namespace engine {
class Animator;
}

namespace Menu {

/// The title panel of the canvas menus.
class PanelHome : public TitleWindow {
public:
    static constexpr const char* PanelName = "Home";

    static void Reflect(engine::Type<PanelHome>& type);

    /// Acts once in a run.
    void SetLoadLevelProgress(bool beLoad, engine::Ref<LevelData> level);
    void OnClickToStart();
    void OnClickToFacebookConnect() { FacebookConnect(); }
    void OnClickToBack();
    void OnClickToOption() {}

    /// Back to how a run starts, for a host that runs the game more than once in one process.
    static void ResetRun() {
        beLogoAni = true;
        beLoadLevelProgress = false;
    }

protected:
    void OnEnable() override;

private:
    /// What the screen does once in a run: in the life of the process, though the screen comes and goes.
    static inline bool beLogoAni = true;
    static inline bool beLoadLevelProgress = false;

    engine::Ref<engine::Animator> _logoAni;
    engine::Ref<engine::SceneObject> _fireEffect1, _fireEffect2, _fireEffect3;
};

}  // namespace Menu
