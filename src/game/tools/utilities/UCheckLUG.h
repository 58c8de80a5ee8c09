/*
 * Gives access to the component stored on its first frame; before that, getInstance searches for
 * one and does not keep the result.
 */
#pragma once

#include "engine/scene/Component.h"

/// A marker that survives scene loads.
class UCheckLUG : public engine::Component {
public:
    static engine::Ref<UCheckLUG> getInstance() { return instance ? instance : engine::FindComponent<UCheckLUG>(); }

protected:
    void OnFirstFrame() override;

private:
    static inline engine::Ref<UCheckLUG> instance;
};
