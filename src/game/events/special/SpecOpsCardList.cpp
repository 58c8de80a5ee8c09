/*
 * Builds the strip's cards and titles, lays them out side by side and slides the whole strip so
 * that a chosen card reaches _moveOffset. Build makes the objects, Layout places them every frame
 * from the cards' current widths, and Target turns a card's position into the x that OnFrame
 * glides to. Indexes go region first, then card, and _cards and _divisions both follow the order
 * of the user's regions. Hiding and fading use those same lists and leave the layout alone.
 */
#include "game/events/special/SpecOpsCardList.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/utils/SceneUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/events/special/SpecialLevelData.h"

REGISTER_TYPE(SpecOpsCardList);

void SpecOpsCardList::Reflect(engine::Type<SpecOpsCardList>& type) {
    using Self = SpecOpsCardList;
    type.Field("_position", &Self::_position)
        .Field("_card", &Self::_card)
        .Field("_division", &Self::_division)
        .Field("_divisionWidth", &Self::_divisionWidth)
        .Field("_spacing", &Self::_spacing)
        .Field("_positionY", &Self::_positionY)
        .Field("_moveSpeed", &Self::_moveSpeed)
        .Field("_moveAccel", &Self::_moveAccel)
        .Field("_startOffset", &Self::_startOffset)
        .Field("_moveOffset", &Self::_moveOffset)
        .Field("_movingThreshold", &Self::_movingThreshold);
}

void SpecOpsCardList::OnEnable() {
    Build();
}

void SpecOpsCardList::Build() {
    // The target and the velocity stay, so that a strip that had a target glides back to it.
    Object().SetLocalPosition({});
    // The templates are on while they are cloned and go off again at the end, so that the copies
    // start active and the templates stay out of sight.
    _division->SetActive(true);
    _card->SetActive(true);
    auto& regions = App::User()->Regions();
    const int count = regions.Count();
    // A rebuild replaces the cards but keeps the titles and the outer list, so the region count
    // must not grow after the first build.
    if (_built) {
        for (auto& cards : _cards) {
            for (const auto& card : cards) engine::Destroy(&card->Object());
            cards.clear();
        }
    } else {
        _cards.assign(count, {});
    }
    _built = true;
    const bool firstBuild = _divisions.empty();
    const int selected = regions.Selected()->Number();
    for (int city = 0; city < count; ++city) {
        RegionData& region = *regions[city];
        if (firstBuild) {
            const auto division = Utils::Instantiate(_division, &Object());
            division->GetComponent<SpecOpsDivision>()->SetTitle(engine::text::ToUpper(region.Title()));
            _divisions.push_back(division);
        }
        auto& list = region.SpecialLevels();
        for (int number = 0; number < list.Count(); ++number) {
            const auto card = Utils::Instantiate(_card, &Object())->GetComponent<SpecOpsCard>();
            _cards.at(city).push_back(card);
            card->SetData(list[number].As<SpecialLevelData>());
            // Only the selected region and the one before it load pictures: with region 3
            // selected, those are 2 and 3.
            card->SetLoadPicture(city == selected || city + 1 == selected);
        }
    }
    _division->SetActive(false);
    _card->SetActive(false);
}

void SpecOpsCardList::OnFrame() {
    Layout();
    if (!_targetPosition) return;
    engine::Vector3 position = Object().LocalPosition();
    // The multiplier scales the speed cap, not the smoothing time, which is a quarter of a second
    // at the default 4.
    position.x = engine::SmoothDamp(position.x, *_targetPosition, _velocity, 1 / _moveAccel, engine::Time::Delta(),
                                    _moveSpeed * _moveSpeedMultiplier);
    Object().SetLocalPosition(position);
}

void SpecOpsCardList::Layout() {
    // With the defaults, two normal cards in the first region stand at 0 and 224, the next title
    // at 448 and its first card at 568. Hidden cards keep their room.
    float x = _startOffset;
    for (size_t city = 0; city < _cards.size(); ++city) {
        if (city < _divisions.size()) {
            auto& division = *_divisions[city];
            if (city == 0) {
                division.SetActive(false);
            } else {
                division.SetLocalPosition({x, 0, 0});
                x += _divisionWidth;
            }
        }
        for (const auto& card : _cards[city]) {
            card->Object().SetLocalPosition({x, _positionY, 0});
            x += card->Width() + _spacing;
        }
    }
}

engine::Ref<SpecOpsCard> SpecOpsCardList::Resolve(int city, int card) const {
    // With three cards in region 0, its card 4 becomes card 1 of region 1. Empty regions are
    // passed over, and running past the last region makes at() throw.
    while (card >= static_cast<int>(_cards.at(city).size())) {
        card -= static_cast<int>(_cards.at(city).size());
        ++city;
    }
    return _cards.at(city).at(card);
}

engine::Ref<SpecOpsCard> SpecOpsCardList::Target(const engine::Ref<SpecOpsCard>& card) {
    // The strip moves opposite to the card: one at 568 with no offset gives -568. The position
    // comes from the last Layout, so widths that change later need a new call.
    _targetPosition = _moveOffset - card->Object().LocalPosition().x;
    return card;
}

engine::Ref<SpecOpsCard> SpecOpsCardList::MoveTo(int city, int card) {
    return Target(Resolve(city, card));
}

engine::Ref<SpecOpsCard> SpecOpsCardList::SetPosition(int city, int card) {
    const auto found = MoveTo(city, card);
    engine::Vector3 position = Object().LocalPosition();
    position.x = *_targetPosition;
    Object().SetLocalPosition(position);
    return found;
}

engine::Ref<SpecOpsCard> SpecOpsCardList::MoveToLast() {
    // Needs two regions or more and a card in the last but one; with fewer, the unsigned
    // subtraction wraps and at() throws.
    const auto& cards = _cards.at(_cards.size() - 2);
    return Target(cards.at(cards.size() - 1));
}

engine::Ref<SpecOpsCard> SpecOpsCardList::GetCard(int city, int card) const {
    return _cards.at(city).at(card);
}

bool SpecOpsCardList::IsMoving() const {
    return std::abs(_targetPosition.value() - Object().LocalPosition().x) > _movingThreshold;
}

bool SpecOpsCardList::IsAllPicturesReady() const {
    const int selected = App::User()->Regions().Selected()->Number();
    return std::ranges::all_of(_cards.at(selected), [](const auto& card) { return card->IsPictureReady(); });
}

void SpecOpsCardList::FadeOtherCards(int city, int card) {
    // The card kept is the one at those indexes, with no carry-over into the next region.
    for (size_t i = 0; i < _cards.size(); ++i) {
        for (size_t j = 0; j < _cards[i].size(); ++j) {
            if (static_cast<int>(i) != city || static_cast<int>(j) != card) _cards[i][j]->FadeOut();
        }
    }
    for (const auto& division : _divisions) division->GetComponent<SpecOpsDivision>()->FadeOut();
}

void SpecOpsCardList::ShowCards(bool shown, int exceptCity) {
    for (size_t city = 0; city < _cards.size(); ++city) {
        // The excepted region is skipped, so its cards keep the state they had; the default of -1
        // matches no region.
        if (static_cast<int>(city) == exceptCity) continue;
        for (const auto& card : _cards[city]) card->Object().SetActive(shown);
    }
}

void SpecOpsCardList::FilterCity(int city) {
    ShowCards(false, city);
}

void SpecOpsCardList::DisableFilter() {
    ShowCards(true);
}

void SpecOpsCardList::Finished() {
    ShowCards(false);
}
