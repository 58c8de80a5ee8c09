#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Label;
}  // namespace engine

/// Shows the daily head-shot challenge: its progress, the running boost, or the wait for the next bar.
class HeadshotBar : public engine::Component {
public:
    static void Reflect(engine::Type<HeadshotBar>& type);

    void UpdateUI();
    void UpdateTime();
    /// While previewing, the bar shows the count from before the mission plus the coins that have landed.
    bool PreviewingIncrement() const { return _previewingIncrement; }
    void SetPreviewingIncrement(bool previewing) { _previewingIncrement = previewing; }
    int PreviewIncrement() const { return _previewIncrement; }
    void SetPreviewIncrement(int coins) { _previewIncrement = coins; }
    void ClearPreviewIncrement() { _previewIncrement = 0; }
    void FlashCoin();
    void ShowTip();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine PlayTip();

    std::vector<engine::Ref<engine::SceneObject>> _progressUnits;
    engine::Ref<engine::SceneObject> _headshotEnabledGroup;
    engine::Ref<engine::SceneObject> _bonusEnabledGroup;
    engine::Ref<engine::Label> _bonusTimeLabel;
    engine::Ref<engine::SceneObject> _waitingGroup;
    engine::Ref<engine::Label> _waitTimeLabel;
    engine::Ref<engine::SceneObject> _hole;
    engine::Ref<engine::SceneObject> _labelOffline;
    engine::Ref<engine::SceneObject> _coinFlash;
    engine::Ref<engine::SceneObject> _tip;

    int _previewIncrement = 0;
    bool _previewingIncrement = false;
};
