#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/arena/ranks/CommonRankData.h"

namespace engine {
class Grid;
class Label;
class TextureWidget;
}  // namespace engine
class PVPPlayerInfoLabel;

/// One row of the grade tab: a player at the top of the grade with the marks of the promotion series, or a player
/// below with the rank score.
class PVPGradeArneaPlayerLabel : public engine::Component {
public:
    static void Reflect(engine::Type<PVPGradeArneaPlayerLabel>& type);
    void Refresh(const PVPUser& user, bool beBG, bool beTop);

private:
    engine::Ref<engine::SceneObject> _bg;
    engine::Ref<engine::SceneObject> _selfBG;
    engine::Ref<engine::Label> _rankLabel;
    engine::Ref<PVPPlayerInfoLabel> _playerInfoLabel;
    engine::Ref<engine::SceneObject> _playerWinTapGroup;
    std::vector<engine::Ref<engine::SceneObject>> _playerWinTaps;
    std::vector<engine::Ref<engine::SceneObject>> _playerWinTaps1;
    std::vector<engine::Ref<engine::SceneObject>> _playerWinTaps2;
    engine::Ref<engine::SceneObject> _playerScoreGroup;
    engine::Ref<engine::Label> _playerScore;
    engine::Color _nomalColor = engine::Color::White();
    engine::Color _selfColor = engine::Color::White();
    std::vector<engine::Ref<engine::Label>> _colorUIlabel;
};

/// The lobby's grade tab: the player's grade, and the players around it, those in a promotion series first.
class PVPRankGradeArnea : public engine::Component {
public:
    static void Reflect(engine::Type<PVPRankGradeArnea>& type);

    void InitRankGrade();
    /// Draws the section last received again.
    void Refresh();
    void Refresh(const PVPRankSectionData& data);
    void Hide();

    const std::optional<PVPRankSectionData>& Section() const { return pvpRankSectionData; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnSection(const PVPRankSectionData& data);
    bool IsMatching() const;

    engine::Ref<engine::Label> _rankGradeArneaName;
    engine::Ref<engine::TextureWidget> _rankGradeTexture;
    engine::Ref<engine::SceneObject> _labelByPlayerTypeTF;
    engine::Ref<engine::SceneObject> _labelByPlayerType1;
    engine::Ref<engine::SceneObject> _labelByPlayerType2;
    engine::Ref<engine::Label> _playerRankLable;
    engine::Ref<PVPPlayerInfoLabel> _playerInfoLabel;
    engine::Ref<engine::SceneObject> _waitPVPData;
    engine::Ref<engine::SceneObject> _sectionLabelTF;
    engine::Ref<engine::Grid> _userInfosContentUIGrid;
    std::vector<engine::Ref<PVPGradeArneaPlayerLabel>> arneaPlayerLabels;
    std::optional<PVPRankSectionData> pvpRankSectionData;
};
