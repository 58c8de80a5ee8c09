#pragma once

#include "engine/scene/Component.h"

/// One card of the special operations' strip.
// TODO(#14)
class SpecOpsCard : public engine::Component {
public:
    void SetHightlight(bool /*on*/) {}
    void SetHightlightWidth(bool /*on*/) {}
    void SetGrayed(bool /*on*/) {}
    void ShowText() {}
    void Finish() {}
    void ShowNextMission() {}
};

/// The strip of special operations, one card each, grouped by region, that glides to a chosen card.
// TODO(#14)
class SpecOpsCardList : public engine::Component {
public:
    engine::Ref<SpecOpsCard> SetPosition(int /*city*/, int /*card*/) { return nullptr; }
    /// The card may lie in a later region.
    engine::Ref<SpecOpsCard> MoveTo(int /*city*/, int /*card*/) { return nullptr; }
    bool IsMoving() const { return false; }
    float MoveSpeedMultiplier = 1;
    void FilterCity(int /*city*/) {}
    void FadeOtherCards(int /*city*/, int /*card*/) {}
    void Finished() {}
};
