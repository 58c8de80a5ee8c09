#pragma once

#include "engine/widgets/toolkit/Label.h"

/// Stretches its object sideways with the length of a label's text.
class ShadowText : public engine::Component {
public:
    static void Reflect(engine::Type<ShadowText>& type);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Label> _targetLabel;
    float _sizeMultiplier = 1;
    /// 0 is no limit.
    float _maxSize = 0;
};
