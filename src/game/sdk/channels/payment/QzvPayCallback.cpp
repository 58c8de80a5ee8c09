/*
 * Delivers a payment answer to the matching event and drops whatever follows it, with one flag
 * shared by success and failure.
 */
#include "game/sdk/channels/payment/QzvPayCallback.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/tools/JsonText.h"

REGISTER_TYPE(QzvPayCallback);

void QzvPayCallback::Reflect(engine::Type<QzvPayCallback>& type) {
    type.Method("OnSuccess", &QzvPayCallback::OnSuccess).Method("OnFail", &QzvPayCallback::OnFail);
}

void QzvPayCallback::OnSuccess(const std::string& goodsId) {
    engine::Log::Info("Pay OnSuccess");
    // The flag is set before the handler runs, so even an answer that arrives during the handler
    // cannot count a payment twice.
    if (!std::exchange(_answered, true)) OnSuccessEvt(goodsId);
}

void QzvPayCallback::OnFail(const std::string& data) {
    engine::Log::Info("Pay OnFail : {}", data);
    const engine::Json failure = JsonText::ParseObject(data);
    if (!std::exchange(_answered, true)) OnFailEvt(JsonText::Of(failure, "goodsId"), JsonText::Of(failure, "msg"));
}
