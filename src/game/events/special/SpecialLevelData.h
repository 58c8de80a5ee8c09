#pragma once

#include "game/content/levels/NormalLevelData.h"

/// A special operation.
// TODO(#14)
class SpecialLevelData : public NormalLevelData {
public:
    void SetMustUseSniper(bool) {}
    bool RequirementsBlockProgress() override { return true; }
};
