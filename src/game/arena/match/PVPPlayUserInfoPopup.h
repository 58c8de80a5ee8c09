#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Button;
class Grid;
class Label;
class TextureWidget;
}  // namespace engine
class PVPManBase;
class PVPPlayerInfoLabel;

/// One participant of the scoreboard: place, name, health, kills and deaths, score and weapon.
class PVPPlayUserInfoLabel : public engine::Component {
public:
    static void Reflect(engine::Type<PVPPlayUserInfoLabel>& type);
    void Refresh(int index, PVPManBase* pvpMan);

private:
    engine::Ref<engine::Label> _rankIndex;
    engine::Ref<PVPPlayerInfoLabel> _playerInfoLabel;
    engine::Ref<engine::Label> _playerHP;
    engine::Ref<engine::Label> _killCountTip;
    engine::Ref<engine::Label> _playScore;
    engine::Ref<engine::TextureWidget> _weaponTexture;
    engine::Ref<engine::SceneObject> _selfShow;
    engine::Color _nomalColor = engine::Color::White();
    engine::Color _selfColor = engine::Color::White();
    std::vector<engine::Ref<engine::Label>> _labelList;
};

/// The match's participants by score; on the scoreboard and on the result screen.
class PVPPlayUserInfoContent : public engine::Component {
public:
    static void Reflect(engine::Type<PVPPlayUserInfoContent>& type);
    void Refresh();
    void Hide();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Grid> _userInfoGrid;
    std::vector<engine::Ref<PVPPlayUserInfoLabel>> _userInfoLabels;
};

namespace Menu {

class BuyPanel;

/// The scoreboard of an arena match, and after the player's death its relive form: a countdown to the free relive
/// and a paid relive at once.
class PVPPlayUserInfoPopup : public PopupWindow {
public:
    static constexpr int kReliveHardCurrency = 50;

    static void Reflect(engine::Type<PVPPlayUserInfoPopup>& type);

    void Show(bool beRelive, float reliveDownTime);
    void Refresh();
    void OnClickToRelive();
    void DoRelive();

private:
    engine::Routine DelayFreeRelive();

    engine::Ref<engine::SceneObject> _titleByScore;
    engine::Ref<engine::Button> _dismissBtn;
    engine::Ref<engine::SceneObject> _titleByRelive;
    engine::Ref<engine::SceneObject> _reliveBG;
    engine::Ref<engine::Label> _reliveDownTimeLabel;
    engine::Ref<engine::SceneObject> _btnRelive;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<PVPPlayUserInfoContent> _userInfoContent;
    bool beRelivePop = false;
    float _reliveDownTime = 0;
    engine::RoutineHandle _countdown;
};

}  // namespace Menu
