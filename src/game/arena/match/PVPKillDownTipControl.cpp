/*
 * Announces kills as short lines, shown from a queue with at most two visible at a time.
 * AddKillDownTip writes the text into a pooled or newly copied line and queues it switched off.
 * OnFrame then drives the queue: it returns a finished head to the pool, activates the first two
 * lines and starts the head's move once another waits behind it. A line times itself from the
 * moment it is enabled and reports its end through beAniOver, which OnFrame polls.
 */
#include "game/arena/match/PVPKillDownTipControl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/tweens/Tweens.h"
#include "game/app/utils/SceneUtils.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayer.h"

REGISTER_TYPE(PVPKillDownTipLabel);
REGISTER_TYPE(PVPKillDownTipControl);

namespace {

std::string NicknameOf(PVPManBase* fighter) {
    const auto killer = engine::Ref<PVPManBase>(fighter).As<PVPKiller>();
    // A fighter who is not a PVPKiller, the player included, yields an empty name.
    return killer ? killer->KillerInfo().nickname : std::string();
}

bool IsPlayer(PVPManBase* fighter) {
    return engine::Ref<PVPManBase>(fighter).As<PVPPlayer>() != nullptr;
}

}  // namespace

void PVPKillDownTipLabel::Reflect(engine::Type<PVPKillDownTipLabel>& type) {
    type.Field("_killDownTipLabel", &PVPKillDownTipLabel::_killDownTipLabel)
        .Field("_killFlag", &PVPKillDownTipLabel::_killFlag)
        .Field("_tween", &PVPKillDownTipLabel::_tween)
        .Field("_tweenApha", &PVPKillDownTipLabel::_tweenApha);
    type.Method("TweenOver", &PVPKillDownTipLabel::TweenOver).Method("SetAniOver", &PVPKillDownTipLabel::SetAniOver);
}

void PVPKillDownTipLabel::Refresh(const std::string& tip, bool beFlag) {
    if (_killDownTipLabel) _killDownTipLabel->SetText(tip);
    if (_killFlag) _killFlag->SetActive(beFlag);
    beAniOver = false;
    for (engine::Tween* tween :
         {static_cast<engine::Tween*>(_tween.Get()), static_cast<engine::Tween*>(_tweenApha.Get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        // Both tweens are left stopped at their start; OnEnable starts the fade, and
        // SetStartTweenPosition the move.
        tween->SetEnabled(false);
    }
    beMovePos = beMovePosEnd = false;
}

void PVPKillDownTipLabel::OnEnable() {
    if (_tweenApha) _tweenApha->SetEnabled(true);
    beMovePos = beMovePosEnd = false;
    // The lifetime counts from activation, so time spent waiting in the queue costs a line
    // nothing.
    StartRoutine(EndLater());
}

engine::Routine PVPKillDownTipLabel::EndLater() {
    AWAIT(engine::Seconds(kLifeSeconds));
    beAniOver = true;
    Object().SetActive(false);
}

void PVPKillDownTipLabel::SetEndPosition() {
    if (_tween) {
        _tween->ResetToBeginning();
        // Placed at the tween's target after the reset, so the line stands at its end position
        // without having moved there.
        Object().SetLocalPosition(_tween->to);
        _tween->SetEnabled(false);
    }
    beMovePos = false;
    // Tells OnFrame that this line needs no move.
    beMovePosEnd = true;
}

void PVPKillDownTipLabel::SetStartTweenPosition() {
    beMovePos = true;
    beMovePosEnd = false;
    if (_tween && !_tween->IsEnabled()) _tween->SetEnabled(true);
}

void PVPKillDownTipLabel::TweenOver() {
    beAniOver = true;
    beMovePosEnd = true;
    Object().SetActive(false);
}

void PVPKillDownTipControl::Reflect(engine::Type<PVPKillDownTipControl>& type) {
    type.Field("_killDownTip", &PVPKillDownTipControl::_killDownTip)
        .Field("_selfkilledDownTip", &PVPKillDownTipControl::_selfkilledDownTip)
        .Field("_selfkillerTip", &PVPKillDownTipControl::_selfkillerTip)
        .Field("_killDownTipTF", &PVPKillDownTipControl::_killDownTipTF);
    type.Method("Init", &PVPKillDownTipControl::Init);
}

void PVPKillDownTipControl::OnWake() {
    _selfKiller = engine::Localization::Get("HUDKillDownTip4");
}

void PVPKillDownTipControl::AddKillDownTip(PVPManBase* killer, PVPManBase* killed, int score) {
    std::string text;
    bool flag = false;
    // The player as killer is tested first, so that wording wins if the player is on both sides.
    // The revenge text is added just for a victim marked with _revenge; otherwise its slot is
    // filled with an empty string.
    if (IsPlayer(killer)) {
        const auto victim = engine::Ref<PVPManBase>(killed).As<PVPKiller>();
        text = engine::Localization::Format(_selfkillerTip, NicknameOf(killed), score,
                                            victim && victim->_revenge ? _selfKiller : std::string());
    } else if (IsPlayer(killed)) {
        text = engine::Localization::Format(_selfkilledDownTip, NicknameOf(killer), score);
        flag = true;
    } else {
        text = engine::Localization::Format(_killDownTip, NicknameOf(killer), NicknameOf(killed), score);
    }
    const auto line = GetTip();
    line->Refresh(text, flag);
    // Being inactive is how OnFrame recognises a line whose turn has not come yet; a fresh copy
    // arrives here switched on.
    line->Object().SetActive(false);
    _killTips.push_back(line);
}

engine::Ref<PVPKillDownTipLabel> PVPKillDownTipControl::GetTip() {
    if (!_killTipsPool.empty()) {
        // Taken by value, since the erase that follows would invalidate a reference. The line
        // longest in the pool is reused first.
        const auto line = _killTipsPool.front();
        _killTipsPool.erase(_killTipsPool.begin());
        return line;
    }
    const auto copy = engine::Instantiate(engine::Ref<engine::SceneObject>(&_killDownTipTF->Object()),
                                          _killDownTipTF->Object().Parent());
    copy->SetActive(true);
    Utils::ResetLocal(*copy);
    return copy->GetComponent<PVPKillDownTipLabel>();
}

void PVPKillDownTipControl::OnFrame() {
    if (_killTips.empty()) return;
    // A copy again, as the line has to outlive its removal from the queue.
    const auto first = _killTips.front();
    if (first->beAniOver) {
        _killTipsPool.push_back(first);
        first->Object().SetActive(false);
        _killTips.erase(_killTips.begin());
        // The head is read again below, which an empty queue would not allow.
        if (_killTips.empty()) return;
    }
    const auto& head = _killTips.front();
    if (!head->Object().IsActiveSelf()) {
        head->Object().SetActive(true);
        // A line on its own goes straight to the end position. This must follow the activation,
        // because OnEnable clears the move flags set here.
        if (_killTips.size() == 1) head->SetEndPosition();
    }
    // With A shown alone and then B and C queued, A is already at its end and B appears behind it.
    // Once A expires, B is the head with C waiting, so B starts its move and C appears.
    if (!head->beMovePos && !head->beMovePosEnd && _killTips.size() > 1) head->SetStartTweenPosition();
    if (_killTips.size() > 1 && !_killTips[1]->Object().IsActiveSelf()) _killTips[1]->Object().SetActive(true);
}
