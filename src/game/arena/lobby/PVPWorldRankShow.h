#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/arena/PVPUser.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine
class PVPPlayerInfoLabel;

/// One row of the world ranking.
class PVPWorldRankLabel : public engine::Component {
public:
    static void Reflect(engine::Type<PVPWorldRankLabel>& type);
    void RefreshRankData(const PVPUser& user);

private:
    engine::Ref<engine::SceneObject> _nomalBG;
    engine::Ref<engine::SceneObject> _selfBG;
    engine::Ref<PVPPlayerInfoLabel> _playerInfo;
    std::vector<engine::Ref<engine::Label>> _labelColors;
    engine::Color _nomalColor = engine::Color::White();
    engine::Color _selfColor = engine::Color::White();
};

/// The lobby's world-ranking tab: the season's ranking, the player's own row and the time left in the season. A player
/// ranked beyond 100 sees the top 50, a separator, then the players around them.
class PVPWorldRankShow : public engine::Component {
public:
    static constexpr int kTopRows = 50;
    static constexpr int kSeparatedFromRank = 100;

    static void Reflect(engine::Type<PVPWorldRankShow>& type);

    void GetWorldRankPlayers();
    void InitData();
    void RefreshWorldRanks();
    void HideWorldRanks();
    void SetWaitRankData(bool beWait);
    void RefreshPlayer();
    void RefreshStartTime();

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override { RefreshStartTime(); }

private:
    void OnRanking(const std::vector<PVPUser>& users);

    engine::Ref<engine::Label> _pvpStartTimeTip;
    engine::Ref<PVPWorldRankLabel> _worldRankLabel;
    engine::Ref<engine::SceneObject> _worldRankBySelfLabel;
    engine::Ref<engine::Grid> _rankContentParent;
    engine::Ref<engine::SceneObject> _waitRankTip;
    engine::Ref<PVPPlayerInfoLabel> _selfInfoLabel;
    std::vector<PVPUser> WorldRankPlayerList;
    std::vector<engine::Ref<PVPWorldRankLabel>> _worldRankLabelList;
};
