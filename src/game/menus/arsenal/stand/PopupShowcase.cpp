/*
 * Helpers for popups with a weapon's model: they restart a clip, move it along by hand when game
 * time does not run at normal speed, and switch a camera with its popup.
 */
#include "game/menus/arsenal/stand/PopupShowcase.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

namespace Menu {

void RestartClip(engine::ClipPlayer& player, std::string_view clip, float speed) {
    engine::ClipPlayer::State* state = player.FindState(clip);
    if (!state) return;
    // Rewound so that a clip cut short starts over instead of going on from where it stopped.
    state->time = 0;
    state->speed = speed;
    player.Play(clip);
}

void AdvanceInRealTime(engine::ClipPlayer& player, std::string_view clip) {
    engine::ClipPlayer::State* state = player.FindState(clip);
    if (!state || engine::Time::Scale() == 1 || !player.IsPlaying(clip)) return;
    state->time += engine::Time::UnscaledDelta();
    player.Sample(clip);
}

void ShowOnlyOnTop(engine::Camera& camera, const PopupWindow* popup) {
    camera.Object().SetActive(PanelControl::Instance()->popUpManager->ActivePopupTop() == popup);
}

}  // namespace Menu
