#pragma once

#include "engine/scene/Component.h"

/// Base of the floating tip: it rises, lingers and destroys itself.
class UAlertTipItem : public engine::Component {
public:
    virtual void SetText(const std::string& tip) = 0;
    void startMove();

protected:
    void OnEnable() override;

private:
    void Rise(float from, float to, float delaySeconds);
};
