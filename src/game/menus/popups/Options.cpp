/*
 * Shows the settings from state held by App and the SDK helpers, and passes each press back to
 * them. The on and off buttons go through Switch, which stores the value and then redraws the
 * window with UpdateUI. The language takes two steps: ToggleValueChanged only notes the picked row
 * in selectLanguage, and OnClickToConfirm applies and saves it. Two smaller components serve the
 * window, a row of the language list and a page of text with a title.
 */
#include "game/menus/popups/Options.h"

#include "engine/scene/Reflect.h"
#include "engine/services/Preferences.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"

namespace Menu {

REGISTER_TYPE(SelectLanguageLabel);
REGISTER_TYPE(PanelHelpAndAbout);
REGISTER_TYPE(Options);

namespace {

// An unassigned reference is skipped, so a layout may leave out any of the objects that UpdateUI
// switches.
void ShowOption(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SelectLanguageLabel::Reflect(engine::Type<SelectLanguageLabel>& type) {
    type.Field("_language", &SelectLanguageLabel::_language)
        .Field("_languageLabel", &SelectLanguageLabel::_languageLabel)
        .Field("_languageLabelName", &SelectLanguageLabel::_languageLabelName);
}

void PanelHelpAndAbout::Reflect(engine::Type<PanelHelpAndAbout>& type) {
    type.Base<PopupWindow>()
        .Field("_title", &PanelHelpAndAbout::_title)
        .Field("_message", &PanelHelpAndAbout::_message);
}

// Opens through the inherited Show first and then fills the labels, both of which must be
// assigned.
void PanelHelpAndAbout::Show(const std::string& title, const std::string& message) {
    Show();
    _title->SetText(title);
    _message->SetText(message);
}

void Options::Reflect(engine::Type<Options>& type) {
    using Self = Options;
    type.Base<PopupWindow>().Field("_uid", &Self::_uid);
    type.Field("_audioOn", &Self::_audioOn).Field("_audioOff", &Self::_audioOff);
    type.Field("_musicOn", &Self::_musicOn).Field("_musicOff", &Self::_musicOff);
    type.Field("_killEff", &Self::_killEff)
        .Field("_killEffOn", &Self::_killEffOn)
        .Field("_killEffOff", &Self::_killEffOff);
    type.Field("_selectLanguageContent", &Self::_selectLanguageContent)
        .Field("_selectLanguagePop", &Self::_selectLanguagePop)
        .Field("_selectLanguage", &Self::_selectLanguage)
        .Field("_selectLanguageList", &Self::_selectLanguageList);
    type.Field("_panelHelpAndAbout", &Self::_panelHelpAndAbout).Field("_helpAndAbout", &Self::_helpAndAbout);
    type.Method("OnClickToAudioOn", &Self::OnClickToAudioOn).Method("OnClickToAudioOff", &Self::OnClickToAudioOff);
    type.Method("OnClickToMusicOn", &Self::OnClickToMusicOn).Method("OnClickToMusicOff", &Self::OnClickToMusicOff);
    type.Method("OnClickToKillEffOn", &Self::OnClickToKillEffOn)
        .Method("OnClickToKillEffOff", &Self::OnClickToKillEffOff);
    type.Method("OnClickToChangeLanuage", &Self::OnClickToChangeLanuage)
        .Method("ToggleValueChanged", &Self::ToggleValueChanged)
        .Method("OnClickToConfirm", &Self::OnClickToConfirm);
    type.Method("OnClickToHelp", &Self::OnClickToHelp).Method("OnClickToAbout", &Self::OnClickToAbout);
}

// Each opening starts again from the language in use with the list folded, so a choice that was
// left unconfirmed last time is dropped.
void Options::OnEnable() {
    beShowSelectLanguagePop = false;
    selectLanguage = engine::Localization::Language();
    if (_uid) _uid->SetText(engine::Localization::Format("UID", USDKUtils::UUser::UID()));
    UpdateUI();
}

void Options::UpdateUI() {
    // With audio enabled, _audioOff is visible and _audioOn hidden; disabled, it is the other way
    // round. Music and the kill effect follow the same pattern.
    ShowOption(_audioOn, !App::AudioEnabled());
    ShowOption(_audioOff, App::AudioEnabled());
    ShowOption(_musicOn, !App::MusicEnabled());
    ShowOption(_musicOff, App::MusicEnabled());
    ShowOption(_killEff, SDKInit::KillEffectShowEnable());
    ShowOption(_killEffOn, !App::KillEffectEnabled());
    ShowOption(_killEffOff, App::KillEffectEnabled());
    // This flag swaps two parts of the window: where it is true the language row is hidden and
    // help-and-about is shown, elsewhere the reverse.
    const bool domestic = UserAppraiseScoreManager::IsDomesticAndroid();
    ShowOption(_selectLanguageContent, !domestic);
    ShowOption(_selectLanguagePop, beShowSelectLanguagePop);
    for (const auto& entry : _selectLanguageList) {
        const bool chosen = entry->Language() == selectLanguage;
        // Only a row whose name equals selectLanguage is switched on. If none matches, all toggles
        // go off and the caption keeps its former text.
        if (const auto toggle = entry->GetComponent<engine::Toggle>()) toggle->SetValue(chosen);
        if (chosen && _selectLanguage) _selectLanguage->SetText(entry->LanguageLabel()->Text());
    }
    ShowOption(_helpAndAbout, domestic);
}

// The setter must run before the redraw, because UpdateUI reads the values back from App. An open
// language list is folded as well.
void Options::Switch(void (*set)(bool), bool on) {
    set(on);
    beShowSelectLanguagePop = false;
    UpdateUI();
}

void Options::OnClickToChangeLanuage() {
    beShowSelectLanguagePop = !beShowSelectLanguagePop;
    UpdateUI();
}

// Reports from a toggle that went off are dropped, so only the row being switched on changes the
// choice.
void Options::ToggleValueChanged() {
    const auto toggle = engine::Toggle::Current();
    if (!toggle || !toggle->Value()) return;
    const auto entry = toggle->GetComponent<SelectLanguageLabel>();
    if (!entry) return;
    beShowSelectLanguagePop = false;
    selectLanguage = entry->Language();
    UpdateUI();
}

// The saved preference holds the same string that SetLanguage receives. With an empty
// selectLanguage nothing is applied or saved, but the window still closes.
void Options::OnClickToConfirm() {
    if (!selectLanguage.empty()) {
        engine::Localization::SetLanguage(selectLanguage);
        engine::Preferences::Get().SetString(App::ChosenLanguageKey, selectLanguage);
        engine::Preferences::Get().Save();
    }
    Dismiss();
}

void Options::OnClickToHelp() {
    _panelHelpAndAbout->Show("帮助", USDKUtils::UCommon::HelpText());
}

void Options::OnClickToAbout() {
    _panelHelpAndAbout->Show("关于", USDKUtils::UCommon::AboutText());
}

}  // namespace Menu
