#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A group of elements that is ordered, faded and clipped as one: what panels and canvases have in common.
class Sheet : public Component {
public:
    static void Reflect(Type<Sheet>& type);

    /// On the scale that panels, canvases and renderers share.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// Inherited by everything below.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// To the element on its own object.
    bool Clips() const { return _clip; }
    /// Empty when it is that of the sheet above.
    const Ref<Camera>& OwnCamera() const { return _camera; }

    /// False when it is drawn in place, as a part of the sheet above.
    virtual bool HasOwnOrder() const = 0;
    virtual int Depth() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    float _alpha = 1;
    bool _clip = false;
    Ref<Camera> _camera;
};

}  // namespace engine
