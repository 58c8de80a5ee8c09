/*
 * Decodes the text messages of an ad call and raises one common event from them. Reflect makes the
 * handlers reachable by name. The handlers pass through Report, or through ReportAmount when the
 * message carries a number, and a message that does not parse raises no event.
 */
#include "game/sdk/channels/ads/QzvAdResultCallback.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(QzvAdResultCallback);

void QzvAdResultCallback::Reflect(engine::Type<QzvAdResultCallback>& type) {
    // These strings are the message names that the sender uses, so renaming a C++ method must
    // leave its string alone.
    type.Method("OnSuccess", &QzvAdResultCallback::OnSuccess)
        .Method("OnVIPSkip", &QzvAdResultCallback::OnVIPSkip)
        .Method("OnFail", &QzvAdResultCallback::OnFail)
        .Method("OnSkip", &QzvAdResultCallback::OnSkip)
        .Method("OnNoData", &QzvAdResultCallback::OnNoData)
        .Method("OnPlaying", &QzvAdResultCallback::OnPlaying)
        .Method("OnLimit", &QzvAdResultCallback::OnLimit)
        .Method("OnCD", &QzvAdResultCallback::OnCD)
        .Method("OnQVNWallReward", &QzvAdResultCallback::OnQVNWallReward);
}

std::string QzvAdResultCallback::toString() {
    engine::Log::Error("toString");
    return "[QzvAdResultCallback]";
}

void QzvAdResultCallback::Report(std::string_view label, bool result, AdPlayResultCode code,
                                 const std::string& data) const {
    engine::Log::Error("{}", label);
    // For example, "1" from OnSuccess becomes (true, Video, 成功, 0).
    if (const auto type = engine::TryParseInt(data)) OnResultEvt(result, static_cast<PushType>(*type), code, 0);
}

void QzvAdResultCallback::ReportAmount(std::string_view label, bool result, AdPlayResultCode code,
                                       const std::string& data) const {
    engine::Log::Error("{}{}", label, data);
    std::vector<std::string> fields = engine::text::Split(data, '_');
    // Ensures that fields[1] exists even when the text has no "_", and drops extra parts. From
    // OnCD, "0_30" gives type AD and amount 30.
    fields.resize(2);
    const auto type = engine::TryParseInt(fields[0]);
    const auto amount = engine::TryParseFloat(fields[1]);
    if (type && amount) OnResultEvt(result, static_cast<PushType>(*type), code, *amount);
}
