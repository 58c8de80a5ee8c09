#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

class WeaponData;

namespace Wanted {

class WantedCardData;
class WantedTargetData;

/// The most-wanted board's state: one investigation at a time on the trusted clock, running while the game is closed,
/// and the news that the board has yet to show.
class WantedControl : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, InvestigationStartTime, TargetBeingInvestigated, InvestigationRunning, NotifyInvestigation,
                NotifyEliminated, Cards, TutorialDone, FollowUpDone, TotalInvestigationCount);
    using Target = engine::Ref<WantedTargetData>;

    static void Reflect(engine::Type<WantedControl>& type);

    /// Raised after an investigation finished, once the game is saved.
    engine::Event<> OnInvestigationFinished;

    const std::vector<engine::Ref<WantedCardData>>& Cards() const { return _cards; }
    /// Switched on for the application, and earned by the first kill or by region 0's special levels; or the board's
    /// tutorial has been done.
    bool WantedEnabled() const;

    bool IsInvestigating() const { return _investigationRunning; }
    Target TargetBeingInvestigated() const { return _targetBeingInvestigated; }
    engine::DateTime InvestigationStartTime() const { return _investigationStartTime; }
    /// Ignored while another runs. The board offers only targets that may be investigated.
    void Investigate(Target target);
    /// Never while the trusted clock is not validated.
    bool InvestigationFinished() const;
    /// 0 to 1; 0.1 while the clock is not validated.
    float InvestigationProgresss() const;
    /// Negative once over.
    engine::TimeSpan InvestigationTimeLeft() const;
    /// Completes the running investigation: one more step, a notice, a save.
    void FinishInvestigationNow();

    Target NotifyInvestigation() const { return _notifyInvestigation; }
    void SetNotifyInvestigation(Target target) { _notifyInvestigation = target; }
    /// The badge of the map pin: eliminations and a finished investigation that the board has not shown.
    int NotificationCount() const;
    std::string NotificationMessage() const;
    void NotifyEliminated(Target target);
    bool CheckNotifyEleminated(const WantedTargetData* target) const;
    void ClearNofifyElimination(const WantedTargetData* target);
    int TotalInvestigationCount() const { return _totalInvestigationCount; }

    /// The first card that knows the id, or none.
    Target FindTargetByID(const std::string& id) const;

    bool TutorialDone() const { return _tutorialDone; }
    void SetTutorialDone(bool done) { _tutorialDone = done; }
    bool FollowUpDone() const { return _followUpDone; }
    void SetFollowUpDone(bool done) { _followUpDone = done; }

    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdatePrizeAvailability();
    void LoadNotices(const Framework::SaveValue& save);
    void LoadCards(const Framework::SaveValue& cards, const Framework::SaveDocument& document);

    std::vector<engine::Ref<WantedCardData>> _cards;
    engine::Ref<WeaponData> _prizeWeapon;
    bool _investigationRunning = false;
    engine::DateTime _investigationStartTime;
    Target _targetBeingInvestigated;
    Target _notifyInvestigation;
    std::vector<Target> _notifyEliminated;
    int _totalInvestigationCount = 0;
    bool _tutorialDone = false;
    bool _followUpDone = false;
};

}  // namespace Wanted
