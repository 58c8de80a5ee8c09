/*
 * Connects the win panel to the rest of the game. A caller passes the message, the rewards and the
 * level in through SetInfo, and the player's choice comes back through the Next and Retry events,
 * which the inline handlers raise unchanged. The win sequence and the coins are engine routines,
 * so a caller can't take the panel as finished when SetInfo returns; OngoingHeadshotCoinAnimation
 * is there to ask about the coins.
 */
#pragma once

#include <optional>
#include "engine/scene/Component.h"
#include "game/content/rewards/RewardsData.h"
#include "game/delivery/audio/AudioClipInfo.h"

#include <string>

namespace engine {
// Declarations are enough because the header holds these types through Ref handles; a source file
// that calls into one needs its full header.
class Button;
class Label;
class TextureWidget;
}  // namespace engine

class AnimatedNumericalText;
class HeadshotBar;
class HeadshotCoin;

namespace Menu {
class GetRewardPopup;
}

namespace GameScreen {

/// The win panel. It counts up, line by line, rewards that the profile has already been paid; only the video that
/// doubles them pays anything here.
class WinMission : public engine::Component {
public:
    /// One line of the count.
    struct RewardItem {
        static void Reflect(engine::Type<RewardItem>& type);

        engine::Ref<AnimatedNumericalText> label;
        engine::Ref<engine::SceneObject> group;
    };

    static void Reflect(engine::Type<WinMission>& type);

    engine::Event<> Next;
    engine::Event<> Retry;

    void SetInfo(const std::string& winMessage, const RewardsData::Info& rewards, bool firstWin, int levelIndex);
    void SetLockButtons(bool locked);
    void DisableVideoButton();
    // A panel that is switched off answers false whatever the counter holds, so a count left above
    // zero can't keep a waiting caller waiting.
    bool OngoingHeadshotCoinAnimation() const { return Object().IsActiveSelf() && _ongoingCoinAnimations > 0; }
    /// The mission's reward and its bonuses.
    int CoinsBeforeBoost() const;

    void OnNext() { Next(); }
    void OnRetry() { Retry(); }
    void OnClickToWatchVideo();
    void OnWatchVideoButtonPressed();
    void OnClickToVIP();
    void FlashCoin();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void DecideVideoOffer(int levelIndex);
    void PrepareHeadshotBonus();
    engine::Routine WinSequence();
    engine::Routine ShowCoin();
    void CountUp(const RewardItem& line, int value, int extra = 0) const;
    void OnVideoWatched(bool watched);

    engine::Ref<engine::Label> _message;
    Framework::AudioClipInfo _winSound;
    RewardItem _missionReward;
    RewardItem _headshotReward;
    RewardItem _heartShotReward;
    RewardItem _vipReward;
    RewardItem _noVIPReward;
    RewardItem _totalReward;
    float _labelAnimationTime = 0;
    float _waitBetweenAnimations = 0;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _watchVideoButton;
    engine::Ref<engine::Button> _vipBtn;
    engine::Ref<engine::Label> _headShotCount;
    engine::Ref<engine::SceneObject> _headshotBonusGroup;
    engine::Ref<HeadshotBar> _headshotBar;
    engine::Ref<HeadshotCoin> _coinTemplate;
    engine::Ref<engine::SceneObject> _coinOrigin;
    engine::Ref<engine::SceneObject> _coinTarget;
    float _headShotCoinInterval = 0;
    engine::Ref<engine::SceneObject> _flashCoin;
    engine::Ref<engine::TextureWidget> _regionPreviewPortrait;
    engine::Ref<Menu::GetRewardPopup> _getRewardPop;
    bool beCanShowVideo = false;

    // Empty until rewards are stored, which keeps "none given yet" distinct from rewards of zero.
    std::optional<RewardsData::Info> _missionRewards;
    bool _firstWin = false;
    // A count and not a flag, because coins may overlap: going from 2 to 1 still leaves an
    // animation under way.
    int _ongoingCoinAnimations = 0;
    int _totalRewardNum = 0;
};

}  // namespace GameScreen
