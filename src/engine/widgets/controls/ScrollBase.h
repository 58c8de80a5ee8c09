#pragma once

#include <optional>

#include "engine/widgets/core/Arranger.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/core/PointerHandler.h"

namespace engine {

class CenterOnChild;

/// What both families' scroll views do: move a content object along one axis inside the rectangle on their own
/// object. An offset is the content's local position on that axis. Motion runs in real time.
class ScrollBase : public PointerHandler, public Arranger {
public:
    static constexpr float SettleStrength = 12;

    static void Reflect(Type<ScrollBase>& type);

    Event<> DragStarted;
    Event<> DragEnded;

    Ref<SceneObject> Content() const { return _content; }
    /// The view's rectangle.
    Ref<Element> Viewport() const { return GetComponent<Element>(); }
    bool IsDragging() const { return _dragOrigin.has_value(); }
    float Offset() const;
    /// Stops any motion.
    void SetOffset(float offset);

    /// Shows the start of the content, and keeps to it as the content changes until something scrolls.
    void ResetPosition();
    /// Pulls the content back if it has left a gap at an end.
    void RestrictToBounds(bool instant);
    /// Covers all but 1/e of the way in 1/strength seconds.
    void SpringTo(float offset, float strength = SettleStrength);
    void StopSpring() { _spring.reset(); }
    /// The offset at which an object of the content is in the middle of the view.
    float OffsetCentering(const SceneObject& object) const;
    /// The content's active child that is nearest to the middle at that offset.
    Ref<SceneObject> ChildNearest(float offset) const;
    /// The nearest offset that leaves no gap.
    float WithinBounds(float offset) const;

    /// False while another finger drags.
    bool BeginDrag(Vector2 pixel);
    void DragTo(Vector2 pixel);
    void EndDrag();
    void TurnWheel(float notches);

    void Arrange() override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Spring {
        float target, strength;
    };
    struct Limits {
        float atStart, atEnd;
    };

    /// The sign of the offset's change when scrolling towards the end.
    float Onwards() const { return _vertical ? 1.0f : -1.0f; }
    Ref<CenterOnChild> Centering() const;
    Limits FindLimits() const;
    void MoveTo(float offset);
    void SettleAt(float offset);

    Ref<SceneObject> _content;
    bool _vertical = false;
    float _padding = 0;
    float _wheelStep = 80;

    std::optional<Spring> _spring;
    /// The offset less the finger's place, while a finger drags.
    std::optional<float> _dragOrigin;
    float _velocity = 0;
    float _offsetLastFrame = 0;
    bool _keepsToStart = true;
};

}  // namespace engine
