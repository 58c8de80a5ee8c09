/*
 * Declares the settings window together with its language rows and its text page. The handlers for
 * the switches are one-line calls to Switch, each naming an App setter and the value to store, and
 * UpdateUI then brings the widgets in line. Two public fields hold what is pending while the
 * window is open.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/Device.h"
#include "game/app/App.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// One language of the settings' list, on an object with a toggle.
class SelectLanguageLabel : public engine::Component {
public:
    static void Reflect(engine::Type<SelectLanguageLabel>& type);

    /// As the texts name it: "English".
    std::string Language() const { return engine::EnumName(_language); }
    engine::Ref<engine::TextFace> LanguageLabel() const { return _languageLabel; }

private:
    // Rows are matched by this value's enum name, so two rows with the same value would both be
    // switched on.
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    engine::Ref<engine::TextFace> _languageLabel;
    std::string _languageLabelName;
};

/// A page of text from the publisher: help, or about the game.
class PanelHelpAndAbout : public PopupWindow {
public:
    static void Reflect(engine::Type<PanelHelpAndAbout>& type);

    using PopupWindow::Show;
    // An overload declared here hides the inherited Show, so the using-declaration is needed to
    // keep that one callable.
    void Show(const std::string& title, const std::string& message);

private:
    engine::Ref<engine::TextFace> _title;
    engine::Ref<engine::TextFace> _message;
};

/// The settings: sound, music, the kill camera's effect and the language, which applies only on confirming.
class Options : public PopupWindow {
public:
    static void Reflect(engine::Type<Options>& type);

    // Changes no stored setting, so it can be repeated after any change.
    void UpdateUI();

    void OnClickToAudioOn() { Switch(&App::SetAudioEnabled, true); }
    void OnClickToAudioOff() { Switch(&App::SetAudioEnabled, false); }
    void OnClickToMusicOn() { Switch(&App::SetMusicEnabled, true); }
    void OnClickToMusicOff() { Switch(&App::SetMusicEnabled, false); }
    void OnClickToKillEffOn() { Switch(&App::SetKillEffectEnabled, true); }
    void OnClickToKillEffOff() { Switch(&App::SetKillEffectEnabled, false); }
    void OnClickToChangeLanuage();
    void ToggleValueChanged();
    void OnClickToConfirm();
    void OnClickToHelp();
    void OnClickToAbout();

    // Flipped by OnClickToChangeLanuage, and cleared by opening the window, pressing a switch or
    // picking a language.
    bool beShowSelectLanguagePop = false;
    // The pending choice as an enum name; it can differ from the language in use until it is
    // confirmed.
    std::string selectLanguage;

protected:
    void OnEnable() override;

private:
    // Takes a plain function pointer, so the setter has to be a static or free function.
    void Switch(void (*set)(bool), bool on);

    engine::Ref<engine::TextFace> _uid;
    // One object of each on and off pair is active at a time.
    engine::Ref<engine::SceneObject> _audioOn, _audioOff;
    engine::Ref<engine::SceneObject> _musicOn, _musicOff;
    engine::Ref<engine::SceneObject> _killEff, _killEffOn, _killEffOff;
    engine::Ref<engine::SceneObject> _selectLanguageContent;
    engine::Ref<engine::SceneObject> _selectLanguagePop;
    engine::Ref<engine::TextFace> _selectLanguage;
    std::vector<engine::Ref<SelectLanguageLabel>> _selectLanguageList;
    engine::Ref<PanelHelpAndAbout> _panelHelpAndAbout;
    engine::Ref<engine::SceneObject> _helpAndAbout;
};

}  // namespace Menu
