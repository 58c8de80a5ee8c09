#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Texture;
class TextFace;
class Tween;
}  // namespace engine
class SpecialLevelData;

/// One card of the special operations' strip: the operation's picture and title, greyed once it is done. Its scale
/// and the room it takes in the strip follow its flags over the next frames.
class SpecOpsCard : public engine::Component {
public:
    static void Reflect(engine::Type<SpecOpsCard>& type);

    engine::Ref<SpecialLevelData> Data() const { return _data; }
    /// Shows the level's title and briefing, and greys the card once the level is completed.
    void SetData(engine::Ref<SpecialLevelData> level);

    bool Hightlight() const { return _hightlight; }
    void SetHightlight(bool on) { _hightlight = on; }
    bool HightlightWidth() const { return _widthHightlight; }
    void SetHightlightWidth(bool on) { _widthHightlight = on; }
    bool HightlightTextWidth() const { return _widthTextHightlight; }
    void SetHightlightTextWidth(bool on) { _widthTextHightlight = on; }
    bool Grayed() const { return _grayed; }
    void SetGrayed(bool on);

    /// The room it takes in the strip.
    float Width() const;
    /// The scale that it is heading for.
    float TargetScale() const;
    bool IsPictureReady() const { return static_cast<bool>(_picture); }
    bool LoadsPicture() const { return beLoadPicture; }
    void SetLoadPicture(bool load) { beLoadPicture = load; }

    void ShowNextMission();
    /// Always runs backwards from its end.
    void FadeOut();
    /// Crosses the operation out.
    void Finish();
    /// Each of the text box's tweens restarts from its start.
    void ShowText();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void LoadPicture();

    float _hightlightSize = 1.1f;
    float _normalSize = 1;
    float _finishedSize = 0.9f;
    float _normalWidth = 200;
    float _highlightWidth = 260;
    float _highlightTextWidth = 560;
    float _finishedWidth = 180;
    float _sizeSpeed = 6;
    engine::Ref<engine::SceneObject> _idlePhoto;
    engine::Ref<engine::SceneObject> _grayPhoto;
    engine::Ref<engine::SceneObject> _crossAnim;
    engine::Ref<engine::SceneObject> _textBox;
    engine::Ref<engine::TextFace> _title;
    engine::Ref<engine::TextFace> _boxTitle;
    engine::Ref<engine::TextFace> _briefing;
    engine::Ref<engine::Tween> _fade;
    engine::Ref<engine::SceneObject> _nextMission;

    engine::Ref<SpecialLevelData> _data;
    bool _hightlight = false;
    bool _widthHightlight = false;
    bool _widthTextHightlight = false;
    bool _grayed = false;
    float _scaleSpeed = 0;
    engine::Ref<engine::Texture> _picture;
    bool beLoadPicture = false;
};

/// The title between the cards of two regions.
class SpecOpsDivision : public engine::Component {
public:
    static void Reflect(engine::Type<SpecOpsDivision>& type);

    std::string Title() const;
    void SetTitle(const std::string& title);
    /// Only while it is shown.
    void FadeOut();

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::TextFace> _title;
    engine::Ref<engine::Tween> _fade;
};
