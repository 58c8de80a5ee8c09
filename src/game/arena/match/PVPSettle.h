#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class AnimatedNumericalText;
class PVPLevelItem;
class PVPPlayUserInfoContent;

/// The soft currency that an arena match pays.
struct PVPSettleReward {
    /// By the grade's base, the kills and the head and heart hits; VIP adds a fifth of each line.
    static PVPSettleReward Of(int gradeBase, int kills, int headShots, int heartShots, bool vip);

    int mission = 0, missionByVIP = 0;
    int head = 0, headByVIP = 0;
    int heart = 0, heartByVIP = 0;
    int total = 0;
};

namespace GameScreen {

class ScreenManager;

/// The result of an arena match: the fighters by score, the reward counted up, the rank with the score change and
/// the arena level. Quitting waits for the score upload; without one, a network tip offers the way out.
class PVPSettle : public engine::Component {
public:
    static constexpr int kPerKill = 200;
    static constexpr int kPerHeadOrHeart = 20;
    static constexpr float kUploadWaitSeconds = 10.0f;

    struct RewardItem {
        static void Reflect(engine::Type<RewardItem>& type);
        void Hide() const;
        void LabelAnimation(int setValue, int extraValue, float labelAnimationTime, int valueByVIP) const;

        engine::Ref<AnimatedNumericalText> label;
        engine::Ref<AnimatedNumericalText> vipLabel;
        engine::Ref<engine::SceneObject> group;
    };

    static void Reflect(engine::Type<PVPSettle>& type);

    engine::Event<> Menu;
    /// Whether the server has answered the last upload with a score.
    static inline bool hasUpdateScoreSuccess = false;

    static void Show(int rankI, int changeValue);
    void SetInfo(int rankI, int changeValue);
    void UpdateData(int changeValue);
    void UpdateScoreCallBack();
    void OnMenu() { Menu(); }
    void OnClickToVIP();
    const PVPSettleReward& Reward() const { return _reward; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// The players who see forced ads get an interstitial on the result.
    void ShowForcedInterstitial();
    engine::Routine SettleEnterSequence();
    engine::Routine CheckUpdateScore();

    engine::Ref<PVPPlayUserInfoContent> _userInfoContent;
    engine::Ref<engine::Button> _quitButton;
    engine::Ref<engine::SceneObject> _quitButtonWait;
    engine::Ref<engine::SceneObject> _quitButtonLabel;
    engine::Ref<engine::SceneObject> _vipButton;
    engine::Ref<engine::SceneObject> _topBar;
    /// Asked whether a popup is open.
    engine::Ref<ScreenManager> _screenManager;
    float _labelAnimationTime = 0.6f;
    float _waitBetweenAnimations = 0.25f;
    RewardItem _missionReward, _headRewardItem, _heartRewardItem, _totalRewardItem;
    engine::Ref<engine::SceneObject> _rankGradeContent;
    engine::Ref<engine::Label> _rankNumLabel;
    engine::Ref<engine::Label> _rankGradeScore;
    engine::Ref<engine::SceneObject> _pvpLevelContent;
    engine::Ref<PVPLevelItem> _currentPVPLv;
    engine::Ref<PVPLevelItem> _nextPVPLv;
    std::vector<engine::Ref<engine::Label>> _labelList;
    engine::Color _nomalColor = engine::Color::White();
    engine::Color _hasVIPColor = engine::Color::White();
    PVPSettleReward _reward;
};

}  // namespace GameScreen
