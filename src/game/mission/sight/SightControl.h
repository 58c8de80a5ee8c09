#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}
class AimHelper;
class WeaponData;

/// The scope's reticle, and the model of wind and bullet drop: both shift the shot on the screen to exactly the mark
/// that carries the values of the read-outs.
class SightControl : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    static void Reflect(engine::Type<SightControl>& type);

    /// The shift of the shot from the screen's centre, in pixels.
    engine::Vector2 GetShootOffset() const;

    /// In feet, rounded up to half a step of the full zoom.
    float CurrentDistance() const { return _currentDistance; }
    /// In world units. With -1, for nothing in sight, the last distance goes on acting.
    void SetCurrentDistance(float distance);
    float Wind() const { return _currentWind; }
    void SetWind(float wind);
    float ZoomFactor() const { return _zoomFactor; }
    void SetZoomFactor(float zoom);

    /// The distance and the wind that move the shot to the reticle's rim.
    float BaseDistanceValue() const { return RimDistanceAt(_zoomFactor); }
    float BaseWindValue() const { return RimWindAt(_zoomFactor); }
    float MaxZoomBaseDistance() const;
    float MinZoomBaseDistance() const;
    float MaxZoomBaseWind() const;
    float MinZoomBaseWind() const;

    bool ShowHelper() const { return _aimHelperEnabled; }
    void SetShowHelper(bool show);
    void SetTargetInAim(bool inAim);
    void UpdateSight();
    /// Flashes the read-outs for a moment.
    void HighlightWindDistance();
    void DisableHighlights();

    /// Both round to half steps.
    static float DiscretizeTop(float value, float step);
    static float DiscretizeNear(float value, float step);
    /// A power of ten times a power of two, of which fewer than `maxCount` fit into `base`.
    static float GetGradStepValue(float base, int maxCount);
    static void ResizeList(int count, Objects& list, engine::Ref<engine::SceneObject> original);

protected:
    void OnRead() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// What the marks were last laid out for.
    struct Layout {
        float baseDistance = 0;
        float baseWind = 0;
        float range = 1;
        bool hasDrop = false;
        bool hasWind = false;

        bool operator==(const Layout&) const = default;
    };

    float RimDistanceAt(float zoom) const;
    float RimWindAt(float zoom) const;
    /// In the overlay's units.
    engine::Vector2 ImpactOffset() const;
    void UpdateGradElements();
    /// The distance marks, then the wind marks, for the layout in force.
    void UpdateGradValues();
    void UpdateDistanceGradValues();
    void UpdateWindGradValues();
    void UpdateHelper();
    void ShowRedHints(bool show);
    engine::Routine Highlight(Objects highlights);

    engine::Ref<engine::Label> _distance, _windRight, _windLeft;
    engine::Ref<engine::SceneObject> _distanceGroup, _windGroupRight, _windGroupLeft, _lineRight, _lineLeft;
    /// The first belongs to the distance.
    Objects _indicatorHighlights;
    Objects _redHints, _greenHints;
    /// The originals of the drop and drift marks, and of the half marks between them.
    engine::Ref<engine::SceneObject> _vGrad, _hGrad, _vGradHalf, _hGradHalf;
    float _sightRadius = 0;
    int _vMaxCount = 1;
    int _hMaxCount = 1;
    /// Screen heights for one unit of the overlay.
    float _viewOffset = 0;
    engine::Ref<AimHelper> _aimHelper;

    engine::Ref<WeaponData> _weapon;
    Objects _vGrads, _hGrads, _vHalfGrads, _hHalfGrads;
    Layout _layout;
    float _zoomFactor = 1;
    float _maxZoomVstep = 0;
    float _maxZoomHstep = 0;
    float _currentDistance = 0;
    float _currentWind = 0;
    int oldDistance = 0;
    bool _aimHelperEnabled = false;
    bool _lastAimState = false;
};
