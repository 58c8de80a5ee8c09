#pragma once

#include "engine/scene/Component.h"

/// A general switch that the publisher's server can set.
class GeneralControl : public engine::Component {
public:
    static void Reflect(engine::Type<GeneralControl>& type);
    static engine::Ref<GeneralControl> instance() { return _instance; }

    void Read();

    bool beGeneralControl = true;

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<GeneralControl> _instance;
};
