/*
 * Moves a content object along one axis, driven by drags, wheel turns, springs and changes of
 * layout. A drag sets the offset directly; on release the measured velocity picks a resting place,
 * and OnFrame lets a spring cover the rest. Arrange corrects the position or the spring's target
 * when the layout changes, but leaves a dragged content alone. With an enabled CenterOnChild, the
 * resting places are the children's centres instead of free offsets. Apart from Arrange, the
 * methods that move or measure the content expect it to be set.
 */
#include "engine/widgets/controls/ScrollBase.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Sheet.h"
#include "engine/widgets/toolkit/CenterOnChild.h"

namespace engine {

namespace {

/// How far the content follows a finger that drags it past an end.
constexpr float OverdragShare = 0.35f;
/// A released content glides as far as it would go in this time.
constexpr float GlideSeconds = 0.2f;
// Per second: a frame of 1/60 s takes in 20 / 60, a third, of the newly measured speed.
constexpr float VelocitySmoothing = 20;
/// In units.
constexpr float ArrivalDistance = 0.1f;

/// Widens `span` (low, high) by the elements at and below an object, along one axis of the space `toSpace` leads to.
void TakeInElements(const SceneObject& object, const Affine& toSpace, int axis, Vector2& span) {
    if (const auto element = object.GetComponent<Element>()) {
        const Rect rect = toSpace(element->LocalRect());
        span = {std::min(span.x, rect.Min()[axis]), std::max(span.y, rect.Max()[axis])};
    }
    // Whatever lies below a clipping sheet cannot show outside it, so only the sheet's own element
    // counts towards the span.
    if (const auto sheet = object.GetComponent<Sheet>(); sheet && sheet->Clips()) return;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        TakeInElements(*child, toSpace * Affine::OfLocalPose(*child), axis, span);
    }
}

}  // namespace

void ScrollBase::Reflect(Type<ScrollBase>& type) {
    type.Field("content", &ScrollBase::_content).Field("vertical", &ScrollBase::_vertical);
    type.Field("padding", &ScrollBase::_padding).Field("wheelStep", &ScrollBase::_wheelStep);
    type.Method("ResetPosition", &ScrollBase::ResetPosition);
}

float ScrollBase::Offset() const {
    return _content->LocalPosition()[_vertical];
}

void ScrollBase::SetOffset(float offset) {
    _spring.reset();
    _keepsToStart = false;
    MoveTo(offset);
}

void ScrollBase::ResetPosition() {
    // SetOffset clears the flag, so it has to be set afterwards.
    SetOffset(FindLimits().atStart);
    _keepsToStart = true;
}

void ScrollBase::RestrictToBounds(bool instant) {
    const float within = WithinBounds(Offset());
    if (IsDragging() || std::abs(within - Offset()) < ArrivalDistance) return;
    instant ? SetOffset(within) : SpringTo(within);
}

void ScrollBase::SpringTo(float offset, float strength) {
    _keepsToStart = false;
    _spring = {offset, strength};
}

float ScrollBase::OffsetCentering(const SceneObject& object) const {
    // Carries the object's origin up through each local pose into the view's space. With the
    // content at 20, the object at 70 and the view's middle at 0, the result is 20 + 0 - 70 = -50.
    Vector2 place(0);
    for (const SceneObject* step = &object; step && step != &Object(); step = step->Parent()) {
        place = Affine::OfLocalPose(*step)(place);
    }
    return Offset() + Viewport()->LocalRect().Center()[_vertical] - place[_vertical];
}

Ref<SceneObject> ScrollBase::ChildNearest(float offset) const {
    auto children = _content->Children();
    std::erase_if(children, [](const auto& child) { return !child->IsActiveSelf(); });
    const auto distance = [&](const auto& child) { return std::abs(OffsetCentering(*child) - offset); };
    return children.empty() ? nullptr : *std::ranges::min_element(children, {}, distance);
}

float ScrollBase::WithinBounds(float offset) const {
    const Limits limits = FindLimits();
    // The start has the larger offset when scrolling sideways and the smaller one when vertical,
    // hence the sorting.
    return Clamp(offset, std::min(limits.atStart, limits.atEnd), std::max(limits.atStart, limits.atEnd));
}

bool ScrollBase::BeginDrag(Vector2 pixel) {
    if (IsDragging()) return false;
    // Writing the same offset moves nothing, but it stops the spring and the keeping to the start.
    SetOffset(Offset());
    // The finger's place is taken in the view's space, which does not move with the content.
    _dragOrigin = Offset() - PointIn(Object(), pixel)[_vertical];
    _offsetLastFrame = Offset();
    _velocity = 0;
    DragStarted();
    return true;
}

void ScrollBase::DragTo(Vector2 pixel) {
    if (!IsDragging()) return;
    const float wanted = *_dragOrigin + PointIn(Object(), pixel)[_vertical];
    // Inside the bounds both ends of the Lerp are equal and the content follows exactly. A finger
    // 100 units past an end pulls it only 35 past.
    MoveTo(Lerp(WithinBounds(wanted), wanted, OverdragShare));
}

void ScrollBase::EndDrag() {
    if (!IsDragging()) return;
    _dragOrigin.reset();
    // At 500 units a second the content aims 500 * 0.2 = 100 units further on, before bounds or
    // centring apply.
    SettleAt(Offset() + _velocity * GlideSeconds);
    DragEnded();
}

void ScrollBase::TurnWheel(float notches) {
    if (IsDragging()) return;
    // Starting from the spring's target lets quick turns add up instead of being measured from a
    // content still on its way.
    const float from = _spring ? _spring->target : Offset();
    const auto centering = Centering();
    // Positive notches lead towards the start, so -1 notch adds 80 to a vertical offset by
    // default.
    if (!centering) return SettleAt(from - notches * _wheelStep * Onwards());

    // One child a turn, however wide they are.
    const Ref<SceneObject> current = ChildNearest(from);
    const int step = notches > 0 ? -1 : 1;
    // Inactive children are passed over. Without a current child the index starts at -1 and the
    // loop does not run.
    for (int i = current ? current->SiblingIndex() + step : -1; i >= 0 && i < _content->ChildCount(); i += step) {
        if (_content->Child(i).IsActiveSelf()) return centering->CenterOn(_content->Child(i));
    }
}

void ScrollBase::Arrange() {
    if (!_content || IsDragging()) return;
    if (_keepsToStart) return ResetPosition();
    if (!_spring) return RestrictToBounds(true);
    const auto centering = Centering();
    const SceneObject* centered = centering ? centering->CenteredObject().Get() : nullptr;
    // The new layout may have moved the centred child or the ends, so a running spring gets a
    // fresh target instead of being cut short.
    _spring->target = centered ? OffsetCentering(*centered) : WithinBounds(_spring->target);
}

void ScrollBase::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (IsDragging() && seconds > 0) {
        const float speed = (Offset() - std::exchange(_offsetLastFrame, Offset())) / seconds;
        _velocity = Lerp(_velocity, speed, VelocitySmoothing * seconds);
    } else if (_spring) {
        // The exponential makes the motion independent of the frame rate: at strength 12, a frame
        // of 1/60 s leaves exp(-0.2), about 82%, of the distance.
        MoveTo(Lerp(_spring->target, Offset(), std::exp(-_spring->strength * seconds)));
        // The spring only ever comes closer, so the last bit is jumped; SetOffset also removes the
        // spring.
        if (std::abs(_spring->target - Offset()) < ArrivalDistance) SetOffset(_spring->target);
    }
}

void ScrollBase::OnDisable() {
    // Neither settles the content nor raises DragEnded; an EndDrag that comes later returns at
    // once.
    _dragOrigin.reset();
}

Ref<CenterOnChild> ScrollBase::Centering() const {
    const auto centering = _content->GetComponent<CenterOnChild>();
    return centering && centering->IsEnabled() ? centering : nullptr;
}

ScrollBase::Limits ScrollBase::FindLimits() const {
    if (Centering()) {
        constexpr float FarAway = 1e5f;
        // The child nearest to a very distant offset is the outermost one on that side, whatever
        // the order of the siblings.
        const Ref<SceneObject> first = ChildNearest(-Onwards() * FarAway), last = ChildNearest(Onwards() * FarAway);
        if (first) return {OffsetCentering(*first), OffsetCentering(*last)};
    }
    Vector2 span(Infinity, -Infinity);
    TakeInElements(*_content, Affine::OfLocalPose(*_content), _vertical, span);
    // No element widened the span, so both limits are the present offset and the content stays
    // put.
    if (span.x > span.y) return {Offset(), Offset()};

    const Rect view = Viewport()->LocalRect();
    // For a view from -100 to 100, padding 10, offset 0 and content from -90 to 310, the low edges
    // meet at 0 and the high edges at -220. Sideways, these are the start and the end.
    const float lowEdgesMeet = Offset() + view.Min()[_vertical] + _padding - span.x;
    const float highEdgesMeet = Offset() + view.Max()[_vertical] - _padding - span.y;
    // Content shorter than the view would put the end before the start; the max and min make both
    // the same, so it rests at its start.
    if (_vertical) return {highEdgesMeet, std::max(highEdgesMeet, lowEdgesMeet)};
    return {lowEdgesMeet, std::min(lowEdgesMeet, highEdgesMeet)};
}

void ScrollBase::MoveTo(float offset) {
    Vector3 position = _content->LocalPosition();
    position[_vertical] = offset;
    _content->SetLocalPosition(position);
}

void ScrollBase::SettleAt(float offset) {
    if (const auto centering = Centering()) return centering->CenterOn(ChildNearest(offset));
    SpringTo(WithinBounds(offset));
}

}  // namespace engine
