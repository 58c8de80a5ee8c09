#pragma once

#include "engine/scene/Component.h"

/// Scales its object with the screen's pixel density, so that it has about the same physical size everywhere.
class UIFixedRealSize : public engine::Component {
public:
    static void Reflect(engine::Type<UIFixedRealSize>& type);

    void Apply();

protected:
    void OnFirstFrame() override { Apply(); }
    void OnFrame() override { Apply(); }

private:
    float _realSizeFactor = 1;
    float _power = 1;
};
