#pragma once

#include "game/hud/tutorials/MissionTutorial.h"

/// At the first zoom, points out a read-out of the scope and then how to correct for it. It returns until a mission
/// that carries it has been won.
class BallisticsTutorial : public MissionTutorial {
public:
    static void Reflect(engine::Type<BallisticsTutorial>& type);

protected:
    void OnFirstFrame() override;
    void OnMissionStart() override;
    void OnFired() override;

    virtual bool IsLearnt() const = 0;
    /// Makes a win of this mission record the lesson as learnt.
    virtual void MarkMission() = 0;
    virtual void ShowReadOutHint() = 0;
    virtual void ShowCorrectionHint() = 0;

private:
    void OnToggleZoom();
    engine::Routine Teach();

    float _indicatorTime = 0.5f;
    float _graduationTime = 3;
};

/// Teaches bullet drop.
class TutorialDistance : public BallisticsTutorial {
protected:
    bool IsLearnt() const override;
    void MarkMission() override;
    void ShowReadOutHint() override;
    void ShowCorrectionHint() override;
};

/// Teaches wind.
class TutorialWind : public BallisticsTutorial {
protected:
    bool IsLearnt() const override;
    void MarkMission() override;
    void ShowReadOutHint() override;
    void ShowCorrectionHint() override;
};
