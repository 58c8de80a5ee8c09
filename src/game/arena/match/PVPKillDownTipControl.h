#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AlphaTween;
class Label;
class PositionTween;
}  // namespace engine
class PVPManBase;

/// One line of the arena's kill feed. It lives 3 seconds from its activation.
class PVPKillDownTipLabel : public engine::Component {
public:
    static constexpr float kLifeSeconds = 3.0f;

    static void Reflect(engine::Type<PVPKillDownTipLabel>& type);

    void Refresh(const std::string& tip, bool beFlag);
    void SetEndPosition();
    void SetStartTweenPosition();
    void TweenOver();
    void SetAniOver() { beAniOver = false; }

    bool beAniOver = false;
    bool beMovePos = false;
    bool beMovePosEnd = false;

protected:
    void OnEnable() override;

private:
    engine::Routine EndLater();

    engine::Ref<engine::Label> _killDownTipLabel;
    engine::Ref<engine::SceneObject> _killFlag;
    engine::Ref<engine::PositionTween> _tween;
    engine::Ref<engine::AlphaTween> _tweenApha;
};

/// The kill feed of an arena match: who killed whom and for how much, two lines at a time, the rest queued.
class PVPKillDownTipControl : public engine::Component {
public:
    static void Reflect(engine::Type<PVPKillDownTipControl>& type);

    void AddKillDownTip(PVPManBase* killer, PVPManBase* killed, int score);
    engine::Ref<PVPKillDownTipLabel> GetTip();
    void Init() {}
    size_t Queued() const { return _killTips.size(); }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::string _killDownTip = "HUDKillDownTip1";
    std::string _selfkilledDownTip = "HUDKillDownTip2";
    std::string _selfkillerTip = "HUDKillDownTip3";
    engine::Ref<PVPKillDownTipLabel> _killDownTipTF;
    std::vector<engine::Ref<PVPKillDownTipLabel>> _killTipsPool;
    std::vector<engine::Ref<PVPKillDownTipLabel>> _killTips;
    std::string _selfKiller;
};
