#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/SdkCallbacks.h"

/// Receives the answer to one purchase or product request. Only the first answer counts.
class QzvPayCallback : public engine::Component {
public:
    static void Reflect(engine::Type<QzvPayCallback>& type);

    void OnSuccess(const std::string& goodsId);
    void OnFail(const std::string& data);

    TextCallback OnSuccessEvt;
    /// The product code and a message.
    engine::Callback<const std::string&, const std::string&> OnFailEvt;

private:
    bool _answered = false;
};
