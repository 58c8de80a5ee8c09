#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The overlay that the store shows while it restores purchases, and then with the outcome.
class IapProcessing : public engine::Component {
public:
    static void Reflect(engine::Type<IapProcessing>& type);

    void ShowProcessing();
    void ShowIapMessage(const std::string& text);
    void CloseMessage() { Object().SetActive(false); }

private:
    void ShowProcess(bool working);

    engine::Ref<engine::Label> _purchaseMessage;
    engine::Ref<engine::Label> _processingLabel;
    engine::Ref<engine::SceneObject> _iOSLoading;
    engine::Ref<engine::SceneObject> _androidLoading;
};
