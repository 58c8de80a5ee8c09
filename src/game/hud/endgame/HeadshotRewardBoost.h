#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

#include <string>

class LevelData;
class RegionData;

/// The daily head-shot challenge: head shots of first-time wins fill a bar, and a full bar starts a reward boost.
/// A new bar opens at the next local midnight.
class HeadshotRewardBoost : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, StartedAt, CurrentHeadshots, ShowedTutorialPopup);

    static void Reflect(engine::Type<HeadshotRewardBoost>& type);

    /// The feature is switched on and the player has come far enough for it.
    bool GetIsEnabled() const;
    bool IsHeadshotBarAvailable() const;
    engine::DateTime NextAvailableHeadshotBar() const;
    std::string TimeLeftForNextHeadshotBar() const;
    std::string NextBarNotificationMessage() const;

    int CurrentHeadshots() const { return _currentHeadshots; }
    /// Reaching the goal starts the boost and empties the bar; head shots beyond it are lost.
    void SetCurrentHeadshots(int count);
    int LastHeadshots() const { return _lastHeadshots; }
    bool IsFull() const { return _currentHeadshots >= _headshotsGoal; }
    engine::DateTime StartedAt() const { return _startedAt; }
    engine::TimeSpan Duration() const { return engine::TimeSpan::FromMinutes(_durationMinutes); }
    bool ShowedTutorialPopup() const { return _showedTutorialPopup; }
    void SetShowedTutorialPopup(bool showed) { _showedTutorialPopup = showed; }

    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;

private:
    void OnLevelCompleted(const LevelData& level);

    int _headshotsGoal = 10;
    int _durationMinutes = 30;

    engine::DateTime _startedAt;
    int _currentHeadshots = 0;
    int _lastHeadshots = 0;
    bool _showedTutorialPopup = false;
};
