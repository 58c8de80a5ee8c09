#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

namespace Menu {
class DialogPopup;
class VideoOfferPopup;
}  // namespace Menu

/// Paces the offer of a video to a player who leaves a won mission. It keeps its counters, but `ShouldPresent`
/// always answers no, so the offer is never made.
class FinishLevelRewardVideoInteractor : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, SeenVideoLastTime, HasEverCompleted);

    struct Config {
        static void Reflect(engine::Type<Config>& type);
        /// Built as the constructor builds one.
        static const Config Default;

        bool Enabled = false;
        int MinMission = 6;
        int MinMissionsStartsAfterSessionBegin = 3;
        int MaxMissionsStartsAfterSessionBegin = 5;
        int MinMissionsStartsAfterVideo = 5;
        int MaxMissionsStartsAfterVideo = 8;
    };

    static Config GetConfig();

    int MissionsStartedSinceLastVideo = 0;
    int MissionsStartedOnSession = 0;
    bool SeenVideoThisSession = false;

    void SetReward(int coins);
    void OnStartedMission();
    void OnMissionWin();
    /// Whether the popup takes over from the win screen's next button.
    bool TryShowPopup();
    void OnNextPressed();
    void OnWatchVideoPressed();
    void DisableWatchButtons();

    bool IsPresentable() const { return IsOfferEnabled() && IsLevelTypeCorrect() && IsAfterMinMission(); }
    bool IsOfferEnabled() const { return GetConfig().Enabled; }
    bool IsLevelTypeCorrect() const;
    bool IsAfterMinMission() const;
    /// Mission starts needed before an offer. Each is drawn on first use and kept.
    int NextMissionAfterVideo();
    int NextMissionAfterSessionStart();
    bool ShouldPresent();
    void Present();
    void PresentThanksForWatching();
    engine::Ref<Menu::DialogPopup> GenericPopup() const;
    engine::Ref<Menu::VideoOfferPopup> VideoPopup() const;

    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int NotDrawn = -1;

    void ForgetThresholds();

    bool seenVideoLastTime = false;
    bool hasEverCompleted = false;
    bool wasVideoPossible = false;
    bool watched = false;
    bool seenPopup = false;
    bool presenting = false;
    int reward = 0;
    int _nextMissionAfterVideo = NotDrawn;
    int _nextMissionAfterSessionStart = NotDrawn;
};
