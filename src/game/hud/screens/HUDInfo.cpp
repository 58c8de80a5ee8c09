/*
 * Fills the HUD's mission read-outs and switches their groups on and off. Text and visibility are
 * set by separate calls, so a line can be filled while it is hidden. The first information line
 * has two groups, and the state of the objective label group decides which of them opens. Its
 * caption has to be set before its content, because the content call copies the caption into the
 * second group's label.
 */
#include "engine/assets/Material.h"
#include "engine/core/Format.h"
#include "engine/widgets/canvas/CanvasRawImage.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/ScreenSteps.h"

// What the HUD tells of the mission: the objective, the target's photo, the limit, and the two lines of on-screen
// information.

namespace GameScreen {

void HUD::ShowObjective(const std::string& targetDesc) {
    _objectiveLabelGroup->SetActive(true);
    _objectContext->SetActive(true);
    WriteIfSet(_objectiveLabel, _objectiveLabelText, targetDesc);
}

void HUD::ShowPhoto(engine::Material* photo, bool isProtect) {
    _photoGroup->SetActive(true);
    // Both photo widgets are optional, and a null photo hands the canvas image a null texture
    // instead of being dereferenced.
    if (_photo) _photo->SetMaterial(photo);
    if (_photoImage) _photoImage->SetMainTexture(photo ? photo->GetTexture() : nullptr);
    _wantedTexture->SetActive(!isProtect);
    _protectTexture->SetActive(isProtect);
}

void HUD::ShowLimit(const std::string& caption, const std::string& content) {
    WriteIfSet(_limitInfoCaption, engine::Localization::Get(caption));
    WriteIfSet(_limitInfoLabel, content);
}

engine::Ref<engine::SceneObject> HUD::Info1Group() const {
    // The choice is made at the moment of the call, so the objective has to be shown before the
    // line is opened for the plain group to be picked.
    return _objectiveLabelGroup->IsActiveSelf() ? _screenInfo1Group : _screenInfo1Group_M;
}

void HUD::SetShowOnScreenInfo1(bool shown) {
    if (shown) {
        Info1Group()->SetActive(true);
        _objectContext->SetActive(true);
    } else {
        // Both groups are hidden because the objective label group may have changed state since
        // the line was opened, and Info1Group() would then name the other one.
        _screenInfo1Group->SetActive(false);
        _screenInfo1Group_M->SetActive(false);
    }
}

std::string HUD::OnScreenInfoCaption() const {
    return _screenInfo1Caption->Text();
}

void HUD::SetOnScreenInfoCaption(const std::string& key) {
    _screenInfo1Caption->SetText(engine::Localization::Get(key));
}

void HUD::SetOnScreenInfoContent(const std::string& text) {
    _screenInfo1Label->SetText(text);
    // This label carries caption and text in one string. A caption changed later reaches it with
    // the next content call.
    _screenInfo1Label_M->SetText(OnScreenInfoCaption() + text);
}

void HUD::SetOnScreenValueTime(float secondsLeft) {
    // Adding one before truncating rounds a broken second up: 64.2 becomes 65 and reads "1:05",
    // and 0.4 still reads "0:01".
    const int seconds = engine::TruncateToInt(secondsLeft + 1);
    SetOnScreenInfoContent(engine::Format("{0}:{1:D2}", seconds / 60, seconds % 60));
}

void HUD::SetShowOnScreenInfo2(bool shown) {
    _screenInfo2Group->SetActive(false);
    _screenInfo2Group_M->SetActive(shown);
}

std::string HUD::OnScreenInfo2Caption() const {
    // Reads the label of the group that stays hidden, which works because the caption setter
    // writes both labels.
    return _screenInfo2Caption->Text();
}

void HUD::SetOnScreenInfo2Caption(const std::string& key) {
    _screenInfo2Caption->SetText(engine::Localization::Get(key));
    _screenInfo2Caption_M->SetText(engine::Localization::Get(key));
}

void HUD::SetOnScreenInfo2Content(const std::string& text) {
    _screenInfo2Label_M->SetText(text);
}

}  // namespace GameScreen
