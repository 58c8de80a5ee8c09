#pragma once

#include <functional>

#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"

/// A banner with one message and up to two buttons. It takes finished texts, and never hides itself.
class BannerConflict : public engine::Component {
public:
    using Answer = std::function<bool()>;

    static void Reflect(engine::Type<BannerConflict>& type);

    void SetupAsConflict(const std::string& contentText, const std::string& leftText, Answer onLeft,
                         const std::string& rightText, Answer onRight);
    void SetupAsConfirm(const std::string& contentText, const std::string& confirmationText, Answer onConfirm);
    void SetupAsInfo(const std::string& contentText);

    void OnPressedLeft();
    void OnPressedRight();

private:
    engine::Ref<engine::Label> labelLeft, labelRight, labelContent;
    engine::Ref<engine::Button> buttonLeft, buttonRight;
    Answer pressedLeft, pressedRight;
};
