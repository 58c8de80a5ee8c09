#pragma once

#include "engine/scene/Component.h"

/// A tutorial hint that shows only while it is wanted and the player looks through the scope.
class ZoomTutorialMessageToggler : public engine::Component {
public:
    bool GetIsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool wanted);
    void UpdateUI();

private:
    bool _isEnabled = false;
};
