/*
 * Lays out the reticle's distance and wind marks and turns the current distance and wind into the
 * offset of the shot. UpdateSight takes the weapon and the wind from the mission; after that
 * OnFrame, SetZoomFactor and SetWind compare the wanted layout with the last one, and the marks
 * move only when it differs. Marks and shot offset use the same rim values, so the two agree as
 * the zoom changes. The rounding steps for the full zoom are set while the marks are laid out, so
 * the layout has to come before the rounding.
 */
#include "game/mission/sight/SightControl.h"

#include "engine/core/NumberText.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/LevelController.h"
#include "game/mission/sight/AimHelper.h"
#include "game/mission/sight/SightGradElement.h"
#include "game/mission/weapon/CharacterShooter.h"

namespace {

constexpr int MostMarks = 10000;
constexpr float HighlightSeconds = 1;
constexpr float HelperFollowRate = 10;
/// In reticle radii.
constexpr float HelperReach = 1.1f;
constexpr float HelperLift = -0.1f;

void PlaceMark(engine::SceneObject& mark, const engine::SceneObject& original, int number, engine::Vector2 position) {
    mark.SetName(fmt::format("{}_{}", original.Name(), number));
    mark.SetLocalPosition({position, 0});
    mark.SetLocalRotation({});
}

/// The marks of one axis count -n to -1 and then 1 to n.
int SignedMarkNumber(int index, int perSide) {
    // With perSide 3, indices 0 to 2 give -3 to -1 and 3 to 5 give 1 to 3; 0 is left out because
    // the centre carries no mark.
    return index < perSide ? index - perSide : index - perSide + 1;
}

}  // namespace

REGISTER_TYPE(SightControl);

void SightControl::Reflect(engine::Type<SightControl>& type) {
    using Self = SightControl;
    type.Field("_distance", &Self::_distance)
        .Field("_distanceGroup", &Self::_distanceGroup)
        .Field("_windRight", &Self::_windRight)
        .Field("_windLeft", &Self::_windLeft)
        .Field("_windGroupRight", &Self::_windGroupRight)
        .Field("_windGroupLeft", &Self::_windGroupLeft)
        .Field("_lineRight", &Self::_lineRight)
        .Field("_lineLeft", &Self::_lineLeft)
        .Field("_indicatorHighlights", &Self::_indicatorHighlights)
        .Field("_redHints", &Self::_redHints)
        .Field("_greenHints", &Self::_greenHints)
        .Field("_vGrad", &Self::_vGrad)
        .Field("_hGrad", &Self::_hGrad)
        .Field("_vGradHalf", &Self::_vGradHalf)
        .Field("_hGradHalf", &Self::_hGradHalf)
        .Field("_sightRadius", &Self::_sightRadius)
        .Field("_vMaxCount", &Self::_vMaxCount)
        .Field("_hMaxCount", &Self::_hMaxCount)
        .Field("_viewOffset", &Self::_viewOffset)
        .Field("_aimHelper", &Self::_aimHelper);
}

void SightControl::OnRead() {
    // GetGradStepValue returns 0 for counts outside this range, and the layout divides by its
    // result.
    for (const int count : {_vMaxCount, _hMaxCount}) {
        if (count < 1 || count > MostMarks)
            throw engine::ContentError(fmt::format("expected 1 to {} marks", MostMarks));
    }
}

void SightControl::OnEnable() {
    UpdateSight();
    if (const auto arena = PVPLevelController::Instance(); arena && arena->IsSniping())
        arena->ShowKillerDirection(true);
}

void SightControl::OnDisable() {
    if (const auto arena = PVPLevelController::Instance()) arena->HideKillerDirection();
}

void SightControl::OnFrame() {
    UpdateGradElements();
    if (_aimHelperEnabled) UpdateHelper();
}

void SightControl::UpdateSight() {
    LevelController& mission = *LevelController::Instance();
    for (const auto& original : {_vGrad, _hGrad, _vGradHalf, _hGradHalf}) original->SetActive(false);
    _distanceGroup->SetActive(mission.UseBallistics());
    // Must be set before SetWind, because UpdateGradElements does nothing without a weapon and the
    // wind would be rounded with an old step.
    _weapon = mission.PlayerWeapon();
    if (mission.ShowAimHelper()) SetShowHelper(true);
    SetWind(mission.Wind());
    mission.HighlightWindDistance() ? HighlightWindDistance() : DisableHighlights();
}

float SightControl::RimDistanceAt(float zoom) const {
    if (!_weapon) return 0;
    const WeaponParams stats = _weapon->UpgradedParams();
    // The rim value shrinks as the zoom grows: with GetZoom(1) at 2 and a range of 100, zoom 2
    // gives 200 and zoom 8 gives 50.
    return 2 * stats.GetZoom(1) * stats.Range() / zoom;
}

float SightControl::RimWindAt(float zoom) const {
    return RimDistanceAt(zoom) / 2 * LevelController::Instance()->WindScale();
}

float SightControl::MaxZoomBaseDistance() const {
    return RimDistanceAt(_weapon->UpgradedParams().MaxZoom());
}

float SightControl::MinZoomBaseDistance() const {
    return RimDistanceAt(_weapon->UpgradedParams().GetZoom(1));
}

float SightControl::MaxZoomBaseWind() const {
    const WeaponParams stats = _weapon->UpgradedParams();
    return stats.Range() * LevelController::Instance()->WindScale() / stats.MaxZoom();
}

float SightControl::MinZoomBaseWind() const {
    return RimWindAt(_weapon->UpgradedParams().GetZoom(1));
}

engine::Vector2 SightControl::GetShootOffset() const {
    return ImpactOffset() * static_cast<float>(engine::Screen::Height()) * _viewOffset;
}

engine::Vector2 SightControl::ImpactOffset() const {
    // A rim value of 0, as without a weapon, gives no shift instead of a division by zero. Wind 3
    // with a rim wind of 6 moves the shot half a radius to the right; drop counts downwards, hence
    // the minus.
    const auto share = [](float value, float atRim) { return atRim > 0 ? value / atRim : 0; };
    const float distance = LevelController::Instance()->UseBallistics() ? _currentDistance : 0;
    return engine::Vector2(share(_currentWind, BaseWindValue()), -share(distance, BaseDistanceValue())) * _sightRadius;
}

void SightControl::SetZoomFactor(float zoom) {
    if (std::exchange(_zoomFactor, zoom) != zoom) SetWind(LevelController::Instance()->Wind());
}

void SightControl::SetCurrentDistance(float distance) {
    if (distance == -1) return _distance->SetText("-");
    // The step belongs to the full zoom, so zooming doesn't change the reading. With a step of 10,
    // 42 becomes 45.
    _currentDistance = DiscretizeTop(LevelController::Instance()->DistanceScale() * distance, _maxZoomVstep);
    _distance->SetText(engine::ToText(_currentDistance) + "ft");
    const int whole = engine::TruncateToInt(_currentDistance);
    if (std::exchange(oldDistance, whole) != whole) StartRoutine(Highlight({_indicatorHighlights.at(0)}));
}

void SightControl::SetWind(float wind) {
    // Brings _maxZoomHstep up to date before it is used for the rounding below.
    UpdateGradElements();
    // The size is rounded and the sign put back, so both directions round away from zero: with a
    // step of 1, -3.2 becomes -3.5, where rounding up directly would give -3.
    _currentWind = wind == 0 ? 0 : engine::Sign(wind) * DiscretizeTop(std::abs(wind), _maxZoomHstep);
    const std::string text =
        fmt::format("[b]{}[/b]{}", _currentWind > 0 ? "+" : "-", engine::ToText(std::abs(_currentWind)));
    _windRight->SetText(text);
    _windLeft->SetText(text);
    _windGroupRight->SetActive(wind > 0);
    _lineRight->SetActive(wind <= 0);
    _windGroupLeft->SetActive(wind < 0);
    _lineLeft->SetActive(wind >= 0);
}

float SightControl::DiscretizeTop(float value, float step) {
    // A step of 0, as before the first layout, leaves the value as it is.
    return step > 0 ? step / 2 * std::ceil(value / (step / 2)) : value;
}

float SightControl::DiscretizeNear(float value, float step) {
    return step > 0 ? step / 2 * engine::Round(value / (step / 2)) : value;
}

float SightControl::GetGradStepValue(float base, int maxCount) {
    // Also turns away NaN. A count below 1 would keep the loop below from ending, as the quotient
    // never falls under 0.
    if (!(base > 0) || maxCount < 1 || maxCount > MostMarks) return 0;
    float power = std::trunc(std::log10(base));
    // Starts a decade lower when fewer than four steps would fit; the doubling then thins them
    // out. For a base of 200 and 5 marks the decade is 10, and the quotients 20, 10, 5 and 2 end
    // at a multiple of 8: a step of 80 with two marks.
    if (base / std::pow(10.0f, power) < 4) --power;
    const float decade = std::pow(10.0f, power);
    float multiple = 1;
    while (engine::TruncateToInt(base / decade / multiple) >= maxCount) multiple *= 2;
    return multiple * decade;
}

void SightControl::ResizeList(int count, Objects& list, engine::Ref<engine::SceneObject> original) {
    // Copies already in the list are kept and moved by the caller; only the difference is created
    // or destroyed.
    while (std::ssize(list) < count) {
        list.push_back(engine::Instantiate(original, original->Parent()));
        list.back()->SetActive(true);
    }
    for (; std::ssize(list) > count; list.pop_back()) engine::DestroyNow(list.back());
}

void SightControl::UpdateGradElements() {
    if (!_weapon) return;
    const LevelController& mission = *LevelController::Instance();
    const Layout layout{BaseDistanceValue(), BaseWindValue(), _weapon->UpgradedParams().Range(),
                        mission.UseBallistics(), mission.Wind() != 0};
    if (std::exchange(_layout, layout) != layout) UpdateGradValues();
}

void SightControl::UpdateGradValues() {
    if (_layout.hasDrop && _layout.baseDistance > 0) UpdateDistanceGradValues();
    if (_layout.hasWind && _layout.baseWind > 0) UpdateWindGradValues();
}

void SightControl::UpdateDistanceGradValues() {
    const float step = GetGradStepValue(_layout.baseDistance, _vMaxCount);
    const float spacing = _sightRadius * step / _layout.baseDistance;
    const int count = engine::TruncateToInt(_layout.baseDistance / step);
    _maxZoomVstep = GetGradStepValue(MaxZoomBaseDistance(), _vMaxCount);
    ResizeList(count, _vGrads, _vGrad);
    // One half mark more than full marks, so that the last one lies beyond the last full mark. For
    // a base of 200, a step of 80 and a radius of 100, full marks sit at -40 and -80, half marks
    // at -20, -60 and -100.
    ResizeList(count + 1, _vHalfGrads, _vGradHalf);
    for (int number = 1; number <= count; ++number) {
        PlaceMark(*_vGrads[number - 1], *_vGrad, number, {0, -spacing * number});
        _vGrads[number - 1]->GetComponent<SightGradElement>()->SetValue(number * step);
    }
    for (int number = 1; number <= count + 1; ++number) {
        PlaceMark(*_vHalfGrads[number - 1], *_vGradHalf, number, {0, -spacing * (number - 0.5f)});
    }
}

void SightControl::UpdateWindGradValues() {
    const float step = GetGradStepValue(_layout.baseWind, _hMaxCount);
    const float spacing = _sightRadius * step / _layout.baseWind;
    const int perSide = engine::TruncateToInt(_layout.baseWind / step);
    _maxZoomHstep = GetGradStepValue(MaxZoomBaseWind(), _vMaxCount);
    ResizeList(2 * perSide, _hGrads, _hGrad);
    // One extra half mark on each side. With two full marks per side the numbers run from -3 to 3
    // without 0, and the shift by 0.5 towards the centre puts them 0.5, 1.5 and 2.5 spacings out.
    ResizeList(2 * perSide + 2, _hHalfGrads, _hGradHalf);
    for (int i = 0; i < std::ssize(_hGrads); ++i) {
        const int number = SignedMarkNumber(i, perSide);
        PlaceMark(*_hGrads[i], *_hGrad, number, {spacing * number, 0});
        _hGrads[i]->GetComponent<SightGradElement>()->SetValue(number * step);
    }
    for (int i = 0; i < std::ssize(_hHalfGrads); ++i) {
        const int number = SignedMarkNumber(i, perSide + 1);
        PlaceMark(*_hHalfGrads[i], *_hGradHalf, number, {spacing * (number < 0 ? number + 0.5f : number - 0.5f), 0});
    }
}

void SightControl::UpdateHelper() {
    engine::SceneObject& dot = _aimHelper->Object();
    // Tests the position reached in the previous frame. A hidden dot keeps moving, so it reappears
    // once it is back within reach.
    dot.SetActive(engine::Length(dot.LocalPosition()) <= HelperReach * _sightRadius);
    const engine::Vector3 impact(ImpactOffset(), HelperLift);
    dot.SetLocalPosition(engine::Lerp(dot.LocalPosition(), impact, engine::Time::Delta() * HelperFollowRate));
    // The test follows the real shot offset, not the dot that trails behind it.
    SetTargetInAim(LevelController::Instance()->GetPlayer()->CheckHitTarget().has_value());
}

void SightControl::SetShowHelper(bool show) {
    _aimHelperEnabled = show;
    _aimHelper->Object().SetActive(show);
    if (show) ShowRedHints(true);
}

void SightControl::SetTargetInAim(bool inAim) {
    if (!_aimHelperEnabled || std::exchange(_lastAimState, inAim) == inAim) return;
    _aimHelper->SetTargetInAim(inAim);
    ShowRedHints(!inAim);
    for (const auto& hint : _greenHints) hint->SetActive(inAim);
}

void SightControl::ShowRedHints(bool show) {
    for (const auto& hint : _redHints) {
        hint->SetActive(show);
        engine::RestartTweens(*hint);
    }
}

void SightControl::HighlightWindDistance() {
    StartRoutine(Highlight(_indicatorHighlights));
}

void SightControl::DisableHighlights() {
    for (const auto& highlight : _indicatorHighlights) highlight->SetActive(false);
}

// The list is taken by value because the routine outlives the call: SetCurrentDistance passes a
// temporary.
engine::Routine SightControl::Highlight(Objects highlights) {
    for (const auto& highlight : highlights) {
        highlight->SetActive(true);
        engine::RestartTweens(*highlight);
    }
    AWAIT(engine::Seconds(HighlightSeconds));
    for (const auto& highlight : highlights) highlight->SetActive(false);
}
