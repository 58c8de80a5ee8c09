/*
 * Fills a card from its level and eases it toward the state that its flags ask for. SetData writes
 * the texts and the grey state, while OnFrame moves the scale toward TargetScale and keeps asking
 * for the picture until one arrives. Width is only reported here: SpecOpsCardList reads it every
 * frame to lay out the strip. Widget references that are unset are skipped. SpecOpsDivision, the
 * title piece, shares the SetText helper.
 */
#include "game/events/special/SpecOpsCard.h"

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/events/special/SpecialLevelData.h"

REGISTER_TYPE(SpecOpsCard);
REGISTER_TYPE(SpecOpsDivision);

namespace {

void SetText(const engine::Ref<engine::TextFace>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowPicture(const engine::Ref<engine::SceneObject>& photo, const engine::Ref<engine::Texture>& picture) {
    if (!photo) return;
    if (const auto face = photo->GetComponent<engine::TextureFace>()) face->SetMainTexture(picture);
}

}  // namespace

void SpecOpsCard::Reflect(engine::Type<SpecOpsCard>& type) {
    using Self = SpecOpsCard;
    type.Field("_hightlightSize", &Self::_hightlightSize)
        .Field("_normalSize", &Self::_normalSize)
        .Field("_finishedSize", &Self::_finishedSize)
        .Field("_normalWidth", &Self::_normalWidth)
        .Field("_highlightWidth", &Self::_highlightWidth)
        .Field("_highlightTextWidth", &Self::_highlightTextWidth)
        .Field("_finishedWidth", &Self::_finishedWidth)
        .Field("_sizeSpeed", &Self::_sizeSpeed)
        .Field("_idlePhoto", &Self::_idlePhoto)
        .Field("_grayPhoto", &Self::_grayPhoto)
        .Field("_crossAnim", &Self::_crossAnim)
        .Field("_textBox", &Self::_textBox)
        .Field("_title", &Self::_title)
        .Field("_boxTitle", &Self::_boxTitle)
        .Field("_briefing", &Self::_briefing)
        .Field("_fade", &Self::_fade)
        .Field("_nextMission", &Self::_nextMission);
}

void SpecOpsCard::SetData(engine::Ref<SpecialLevelData> level) {
    _data = level;
    const std::string title = level->Title();
    SetText(_title, title);
    SetText(_boxTitle, title);
    SetText(_briefing, engine::Localization::Get(level->MissionCode() + "BriefFull"));
    SetGrayed(level->IsCompleted());
}

void SpecOpsCard::SetGrayed(bool on) {
    _grayed = on;
    if (_grayPhoto) _grayPhoto->SetActive(on);
}

// The text highlight outranks the plain highlight, which outranks grey: with the default sizes a
// greyed card takes 180, but 560 once its text width is on.
float SpecOpsCard::Width() const {
    if (_widthTextHightlight) return _highlightTextWidth;
    if (_widthHightlight) return _highlightWidth;
    return _grayed ? _finishedWidth : _normalWidth;
}

float SpecOpsCard::TargetScale() const {
    if (_hightlight) return _hightlightSize;
    return _grayed ? _finishedSize : _normalSize;
}

void SpecOpsCard::ShowNextMission() {
    if (_nextMission) _nextMission->SetActive(true);
}

void SpecOpsCard::FadeOut() {
    if (!_fade) return;
    // The direction is set before the reset so that the reset goes to the tween's end, where a
    // backward run starts; the second call runs it from there.
    _fade->PlayReverse();
    _fade->ResetToBeginning();
    _fade->PlayReverse();
}

// Shows the grey photo directly and leaves _grayed alone, so the card keeps its width and scale
// while it is crossed out.
void SpecOpsCard::Finish() {
    if (_grayPhoto) {
        if (_grayPhoto->ChildCount() > 0) _grayPhoto->Child(0).SetActive(false);
        _grayPhoto->SetActive(true);
    }
    if (_idlePhoto) {
        if (const auto tween = _idlePhoto->GetComponent<engine::Tween>()) tween->PlayForward();
    }
    if (_crossAnim) _crossAnim->SetActive(true);
}

void SpecOpsCard::ShowText() {
    if (!_textBox) return;
    _textBox->SetActive(true);
    for (const auto& tween : _textBox->GetComponents<engine::Tween>()) {
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SpecOpsCard::OnFirstFrame() {
    if (!_textBox) return;
    // Sampling the start before hiding keeps the box from flashing another state when ShowText
    // turns it on.
    for (const auto& tween : _textBox->GetComponents<engine::Tween>()) tween->Sample(0);
    _textBox->SetActive(false);
}

void SpecOpsCard::OnFrame() {
    // The scale is uniform, so x stands for all three axes. _sizeSpeed becomes a smoothing time,
    // 1/6 of a second at the default 6, and must not be zero.
    const float scale = engine::SmoothDamp(Object().LocalScale().x, TargetScale(), _scaleSpeed, 1 / _sizeSpeed,
                                           engine::Time::Delta(), engine::Infinity);
    Object().SetLocalScale(engine::Vector3(scale));
    LoadPicture();
}

void SpecOpsCard::LoadPicture() {
    // OnFrame calls this every frame, so a picture that is not there yet is simply asked for
    // again. Once _picture is set the polling ends, and clearing the load flag does not take the
    // picture away.
    if (!beLoadPicture || !_data || _picture) return;
    const auto picture = _data->Picture();
    if (!picture) return;
    _picture = picture;
    ShowPicture(_idlePhoto, picture);
    ShowPicture(_grayPhoto, picture);
}

void SpecOpsDivision::Reflect(engine::Type<SpecOpsDivision>& type) {
    type.Field("_title", &SpecOpsDivision::_title);
}

std::string SpecOpsDivision::Title() const {
    return _title ? _title->Text() : std::string();
}

void SpecOpsDivision::SetTitle(const std::string& title) {
    SetText(_title, title);
}

void SpecOpsDivision::FadeOut() {
    // _fade is found in OnFirstFrame, so a call before that does nothing.
    if (_fade && Object().IsActiveSelf()) _fade->PlayForward();
}

void SpecOpsDivision::OnFirstFrame() {
    _fade = GetComponent<engine::Tween>();
}
