/*
 * Fills the banner in layers: the conflict form builds on the confirm form, which builds on the
 * info form. Each form therefore starts with both buttons hidden and turns on what it needs. The
 * answers are stored here and run later by the press methods, which the scene reaches by their
 * reflected names.
 */
#include "game/ui/windows/BannerConflict.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(BannerConflict);

void BannerConflict::Reflect(engine::Type<BannerConflict>& type) {
    type.Field("labelLeft", &BannerConflict::labelLeft).Field("labelRight", &BannerConflict::labelRight);
    type.Field("labelContent", &BannerConflict::labelContent).Field("buttonLeft", &BannerConflict::buttonLeft);
    type.Field("buttonRight", &BannerConflict::buttonRight);
    type.Method("SetupAsInfo", &BannerConflict::SetupAsInfo).Method("OnPressedLeft", &BannerConflict::OnPressedLeft);
    type.Method("OnPressedRight", &BannerConflict::OnPressedRight);
}

void BannerConflict::SetupAsConflict(const std::string& contentText, const std::string& leftText, Answer onLeft,
                                     const std::string& rightText, Answer onRight) {
    // Has to come first: it ends in the info setup, which hides the left button that is shown
    // below.
    SetupAsConfirm(contentText, rightText, std::move(onRight));
    labelLeft->SetText(leftText);
    pressedLeft = std::move(onLeft);
    buttonLeft->Object().SetActive(true);
}

void BannerConflict::SetupAsConfirm(const std::string& contentText, const std::string& confirmationText,
                                    Answer onConfirm) {
    SetupAsInfo(contentText);
    labelRight->SetText(confirmationText);
    pressedRight = std::move(onConfirm);
    buttonRight->Object().SetActive(true);
}

void BannerConflict::SetupAsInfo(const std::string& contentText) {
    labelContent->SetText(contentText);
    // Only the buttons are hidden; answers from an earlier setup stay stored.
    buttonLeft->Object().SetActive(false);
    buttonRight->Object().SetActive(false);
}

void BannerConflict::OnPressedLeft() {
    // A copy, since the answer may set the banner up anew.
    if (const Answer answer = pressedLeft) answer();
}

void BannerConflict::OnPressedRight() {
    // An empty answer is skipped, and the bool that an answer returns is not used.
    if (const Answer answer = pressedRight) answer();
}
