/*
 * Runs the title screen: it picks the logo animation, shows the buttons that fit the platform and
 * sends the shared weapon block away. Two static flags outlive the panel, so what happens once in
 * a run is not repeated when the screen returns.
 */
#include "game/menus/canvas/PanelHome.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfo.h"
#include "game/menus/canvas/PanelHub.h"
#include "game/menus/canvas/PanelQuit.h"

namespace Menu {

REGISTER_TYPE(PanelHome);

void PanelHome::Reflect(engine::Type<PanelHome>& type) {
    type.Base<TitleWindow>();
    type.Field("_logoAni", &PanelHome::_logoAni).Field("_fireEffect1", &PanelHome::_fireEffect1);
    type.Field("_fireEffect2", &PanelHome::_fireEffect2).Field("_fireEffect3", &PanelHome::_fireEffect3);
    type.Method("OnClickToStart", &PanelHome::OnClickToStart);
    type.Method("OnClickToFacebookConnect", &PanelHome::OnClickToFacebookConnect);
    type.Method("OnClickToBack", &PanelHome::OnClickToBack).Method("OnClickToOption", &PanelHome::OnClickToOption);
}

void PanelHome::SetLoadLevelProgress(bool beLoad, engine::Ref<LevelData> level) {
    // The flag is raised whatever beLoad says, so a first call with false uses up the one chance
    // too.
    if (!std::exchange(beLoadLevelProgress, true)) ShowLoadBar(beLoad, level);
}

void PanelHome::OnClickToStart() {
    BasePanel::Open(PanelHub::PanelName);
}

void PanelHome::OnClickToBack() {
    PanelQuit::Show();
}

void PanelHome::OnEnable() {
    TitleWindow::OnEnable();
    for (engine::SceneObject* effect : {_fireEffect1, _fireEffect2, _fireEffect3}) {
        if (effect) effect->SetActive(false);
    }
    // The exchange yields true only the first time, so the logo appears once and idles on later
    // visits. Without an animator the flag stays untouched.
    if (_logoAni) _logoAni->Play(std::exchange(beLogoAni, false) ? "logo_appear" : "logo_idle", 0);
    const bool onIPhone = engine::Device::Get().platform == engine::RuntimePlatform::IPhone;
    // The exit and restore buttons exclude each other: iPhone gets restore, other platforms get
    // exit.
    btnExit->SetActive(!onIPhone);
    if (btnRestore) btnRestore->SetActive(onIPhone);
    // Creates the block if no panel has used it yet, then plays it out, since the title screen
    // shows no weapon.
    UWeaponInfo::instance()->SetEnter(false);
}

}  // namespace Menu
