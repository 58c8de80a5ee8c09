#pragma once

#include "engine/widgets/core/SpriteFace.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "game/ui/windows/Window.h"

class LevelData;

namespace Menu {

class GetRewardPopup;

/// What the title screens of both widget families do: the account id, the furthest region's picture, the load bar of
/// the first mission, and the video and share bonuses.
class TitleWindow : public Window {
public:
    static void Reflect(engine::Type<TitleWindow>& type);

    /// The bar creeps on, never ahead of the download, and waits at 99 until the level is ready.
    void UpdateLoadProgress();
    void OnClickToWatchVideo();
    void FacebookConnect();
    void OnClickToRestore() {}

protected:
    void OnEnable() override;
    void OnFrame() override;

    virtual engine::Ref<GetRewardPopup> VideoRewardPopup() const;
    /// Swaps the start button for the bar, or back.
    void ShowLoadBar(bool shown, engine::Ref<LevelData> level);

    engine::Ref<engine::SceneObject> _facebookButton, btnExit, btnRestore;

private:
    void RequestHomePicture();
    void GrantShareReward();

    engine::Ref<engine::TextFace> _uid;
    engine::Ref<engine::SceneObject> _watchVideoButton;
    engine::Ref<engine::TextureFace> _homePicture;
    engine::Ref<engine::SceneObject> _btnStart, _loadProgressBar;
    engine::Ref<engine::SpriteFace> _loadProgress;
    engine::Ref<engine::TextFace> _loadProgressText;

    bool _homePictureSet = false;
    float progressNum = 0;
    engine::Ref<LevelData> _loadLevelData;
};

}  // namespace Menu
