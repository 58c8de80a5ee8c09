#pragma once

#include "engine/scene/Component.h"

/// Says whether a purchase of currency that the SDK layer starts must be confirmed by the player.
class BeShowCostConfirm : public engine::Component {
public:
    static void Reflect(engine::Type<BeShowCostConfirm>& type);
    static engine::Ref<BeShowCostConfirm> instance() { return _instance; }

    /// Takes the switch from the server's parameter.
    void Read();

    bool isShowCostConfirm = true;

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<BeShowCostConfirm> _instance;
};
