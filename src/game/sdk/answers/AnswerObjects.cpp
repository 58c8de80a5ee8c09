#include "game/sdk/answers/AnswerObjects.h"

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

REGISTER_TYPE(OnStringResult);
REGISTER_TYPE(OnShareResult);
REGISTER_TYPE(UTools_StringCallback);

std::string AnswerTicks() {
    // Answers find their receiver by name, and the clock may stand still or be put back between two calls.
    static std::int64_t last = 0;
    last = std::max(last + 1, engine::DateTime::Now().Ticks());
    return engine::ToText(last);
}

void OnStringResult::Reflect(engine::Type<OnStringResult>& type) {
    type.Field("autoDestroy", &OnStringResult::autoDestroy).Method("OnResult", &OnStringResult::OnResult);
}

std::string OnStringResult::Create(std::string name, TextCallback callback) {
    CreateAnswerObject<OnStringResult>(name)->callback = std::move(callback);
    return name;
}

void OnStringResult::OnResult(const std::string& data) {
    const TextCallback receiver = callback;
    // Gone before the call, so that an answer repeated in the same frame finds nobody.
    if (autoDestroy && engine::text::Contains(Object().Name(), "SDKLinkUI")) {
        engine::DestroyNow(this);
    } else if (autoDestroy) {
        engine::DestroyNow(&Object());
    }
    receiver(data);
}

void OnShareResult::Reflect(engine::Type<OnShareResult>& type) {
    type.Method("OnResult", &OnShareResult::OnResult);
}

void OnShareResult::OnResult(const std::string& data) {
    engine::DestroyNow(&Object());
    callback(engine::TryParseInt(data) == 1);
}

std::string UTools_StringCallback::newInstance(const std::string& tag, TextCallback callback) {
    if (!callback) return "";
    std::string name = tag + "_Result_Callback_" + AnswerTicks();
    CreateAnswerObject<UTools_StringCallback>(name)->callback = std::move(callback);
    return name;
}
