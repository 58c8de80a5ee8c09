#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/events/special/SpecOpsCard.h"

/// The strip of special operations, one card each, grouped by region behind a title, that glides to a chosen card.
/// It builds its cards afresh each time it is enabled; a card index that runs past its region's cards carries on into
/// the next region.
class SpecOpsCardList : public engine::Component {
public:
    static void Reflect(engine::Type<SpecOpsCardList>& type);

    /// The strip then glides until that card stands where the strip puts a chosen card.
    engine::Ref<SpecOpsCard> MoveTo(int city, int card);
    /// Jumps there at once.
    engine::Ref<SpecOpsCard> SetPosition(int city, int card);
    /// The last card of the region before the last.
    engine::Ref<SpecOpsCard> MoveToLast();
    /// No carry-over into the next region.
    engine::Ref<SpecOpsCard> GetCard(int city, int card) const;
    /// Needs a target.
    bool IsMoving() const;
    /// Those of the selected region.
    bool IsAllPicturesReady() const;
    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float multiplier) { _moveSpeedMultiplier = multiplier; }
    void FadeOtherCards(int city, int card);
    /// Shows the cards of that region alone.
    void FilterCity(int city);
    void DisableFilter();
    /// Hides every card.
    void Finished();

    const std::vector<std::vector<engine::Ref<SpecOpsCard>>>& Cards() const { return _cards; }
    const std::vector<engine::Ref<engine::SceneObject>>& Divisions() const { return _divisions; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Build();
    void Layout();
    engine::Ref<SpecOpsCard> Resolve(int city, int card) const;
    engine::Ref<SpecOpsCard> Target(const engine::Ref<SpecOpsCard>& card);
    void ShowCards(bool shown, int exceptCity = -1);

    float _position = 0;
    engine::Ref<engine::SceneObject> _card;
    engine::Ref<engine::SceneObject> _division;
    float _divisionWidth = 120;
    float _spacing = 24;
    float _positionY = 0;
    float _moveSpeed = 2400;
    float _moveAccel = 4;
    float _startOffset = 0;
    float _moveOffset = 0;
    float _movingThreshold = 2;

    std::vector<std::vector<engine::Ref<SpecOpsCard>>> _cards;
    bool _built = false;
    std::vector<engine::Ref<engine::SceneObject>> _divisions;
    std::optional<float> _targetPosition;
    float _velocity = 0;
    float _moveSpeedMultiplier = 1;
};
