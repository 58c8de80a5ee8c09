/*
 * Declares the briefing screen, which is filled through SetInfo and answers through the
 * StartMission event. The back key goes through OnStartMission, which is also open to other
 * callers, so a subscriber sees a single path however the mission is started.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasText;
class Label;
class TextureWidget;
class Tween;
}  // namespace engine

namespace GameScreen {

/// The screen before the mission: its title and briefing, and the start button. The back key starts it too.
class Briefing : public engine::Component {
public:
    static void Reflect(engine::Type<Briefing>& type);

    engine::Event<> StartMission;

    void SetInfo(const std::string& title, const std::string& briefShort, const std::string& briefing);
    // Disabling the button through this handle also stops the back key from starting the mission,
    // since OnFrame checks the same button.
    engine::Ref<engine::Button> BtnStart() const { return _btnStart; }
    engine::Ref<engine::SceneObject> HintTournamentStartGame() const { return hintTournamentStartGame; }
    void OnStartMission();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::CanvasText> _titleTX;
    engine::Ref<engine::Label> _briefing;
    engine::Ref<engine::CanvasText> _briefingTX;
    engine::Ref<engine::Label> _briefShort;
    engine::Ref<engine::CanvasText> _briefShortTX;
    engine::Ref<engine::Button> _btnStart;
    engine::Ref<engine::SceneObject> _topBar;
    engine::Ref<engine::SceneObject> _optionBtn;
    // Restarted together on each OnEnable, so the animation plays again when the screen is shown
    // again.
    std::vector<engine::Ref<engine::Tween>> _extraTweeners;
    engine::Ref<engine::SceneObject> hintTournamentStartGame;
    engine::Ref<engine::TextureWidget> _regionPreviewPortrait;
};

}  // namespace GameScreen
