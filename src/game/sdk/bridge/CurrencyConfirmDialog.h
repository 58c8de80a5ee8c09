#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/SdkCallbacks.h"

namespace engine {
class TextFace;
}

/// Asks the player to confirm a purchase of currency, over whatever scene is up.
class CurrencyConfirmDialog : public engine::Component {
public:
    static void Reflect(engine::Type<CurrencyConfirmDialog>& type);
    static void Show(const std::string& message, BoolCallback callback);

    void Answer(bool confirmed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TextFace> _message;
    BoolCallback _callback;
};
