#pragma once

#include "engine/scene/Reflect.h"
#include "game/sdk/SdkCallbacks.h"

/// The local time in ticks, for the name of an answer object. No two calls give the same.
std::string AnswerTicks();

/// A scene object that survives scene loads and receives one call's answers from the Java side.
template <class Receiver>
engine::Ref<Receiver> CreateAnswerObject(std::string name) {
    const auto object = engine::SceneObject::Create(std::move(name));
    object->MakePersistent();
    return object->template AddComponent<Receiver>();
}

/// Receives one text answer, then removes itself.
class OnStringResult : public engine::Component {
public:
    static void Reflect(engine::Type<OnStringResult>& type);
    /// Makes an answer object and gives its name.
    static std::string Create(std::string name, TextCallback callback);

    void OnResult(const std::string& data);

    TextCallback callback;
    bool autoDestroy = true;

protected:
    void OnWake() override { Object().MakePersistent(); }
};

/// Receives the answer to a share: "1" is success.
class OnShareResult : public engine::Component {
public:
    static void Reflect(engine::Type<OnShareResult>& type);

    void OnResult(const std::string& data);

    BoolCallback callback;

protected:
    void OnWake() override { Object().MakePersistent(); }
};

/// The tools library's own text answer object.
class UTools_StringCallback : public OnStringResult {
public:
    /// The new object's name; empty, with nothing made, without a callback.
    static std::string newInstance(const std::string& tag, TextCallback callback);
};

namespace InterfaceCallbackCreator {

inline std::string createCallback(const std::string& tag, TextCallback callback) {
    return UTools_StringCallback::newInstance(tag, std::move(callback));
}

}  // namespace InterfaceCallbackCreator
