/*
 * Moves the player's fighter between living and dead and keeps the HUD, the camera and the weapon
 * in step. Damage lowers the health, and falling below zero leads to Dead, which registers with
 * the level controller's dead list, rewards the killer and opens the relive form. Relive undoes
 * the loss of health, view and weapon. The level controller must exist before the fighter wakes,
 * since the starting health comes from it.
 */
#include "game/arena/match/PVPPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayUserInfoPopup.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPPlayer);

namespace {

engine::Ref<GameScreen::HUD> Hud() {
    const auto controller = PVPLevelController::Instance();
    return controller ? controller->GetHUD() : nullptr;
}

engine::Ref<Player::CharacterShooter> Shooter() {
    const auto controller = PVPLevelController::Instance();
    return controller ? controller->GetPlayer() : nullptr;
}

}  // namespace

void PVPPlayer::Reflect(engine::Type<PVPPlayer>& type) {
    type.Method("DeadTest", &PVPPlayer::DeadTest);
}

void PVPPlayer::OnWake() {
    _hp = _curHp = static_cast<float>(PVPLevelController::Instance()->GetPlayerHp());
    dead = false;
    if (const auto hud = Hud()) hud->UpdateUserHp(_curHp, _hp);
}

void PVPPlayer::OnFrame() {
    if (!_curBornTransform || dead) return;
    const engine::Vector3 held = _curBornTransform->Position() + engine::Vector3(0, PVPLevelController::kRigHeight, 0);
    // A living player is put back whenever something has moved the rig: a spawn point at height 3
    // holds it at 4.2. Writing only on a difference spares needless position changes.
    if (Object().Position() != held) Object().SetPosition(held);
}

void PVPPlayer::TakeDamage(PVPManBase* from, KillType /*type*/, float dm) {
    _curHp -= dm;
    // A shot can land after its shooter has died, and a dead opponent gets no arrow.
    if (from && !from->dead) from->ShowArrow(1);
    if (const auto hud = Hud()) {
        hud->SetUserHurt();
        hud->UpdateUserHp(_curHp, _hp);
    }
    PVPLevelController::Instance()->ShowKillerDirection(false);
    // Health of exactly 0 still lives.
    if (_curHp < 0) Dead(from);
}

void PVPPlayer::Dead(PVPManBase* killer) {
    // Health stays below zero until the relive, so further hits call this again; without the check
    // each would count another death and another kill.
    if (dead) return;
    PVPManBase::Dead(killer);
    const auto opponent = engine::Ref<PVPManBase>(killer).As<PVPKiller>();
    // The arrow from the attack is cleared first, and the killer then gets arrow 2 together with
    // its revenge mark.
    if (opponent) opponent->HideArrow();
    dead = true;
    engine::Log::Error("你被{}杀死了", killer ? killer->Object().Name() : std::string());
    const auto controller = PVPLevelController::Instance();
    controller->AddToDeadList(this);
    if (opponent) {
        opponent->_revenge = true;
        opponent->ShowArrow(2);
    }
    if (killer) {
        killer->AddScore(PVPLevelController::kKillScore);
        // Listeners re-rank the fighters at once, so the kill, the death and the score must all be
        // in place before this call.
        controller->OnScoreChange();
        controller->ShowKillTips(killer, this);
    }
    if (const auto hud = Hud()) hud->ChangeZoomValue(0);
    if (const auto shooter = Shooter()) {
        if (const auto movement = shooter->GetCameraMovement()) {
            movement->SetEnabled(false);
            movement->UpdateZoom();
        }
        shooter->SetShowWeapon(false);
    }
    if (const auto panels = PanelControl::Instance(); panels && panels->_pvpPlayUserInfoPopup) {
        panels->_pvpPlayUserInfoPopup->Show(true, kReliveCountdown);
    }
}

void PVPPlayer::Relive() {
    engine::Log::Error("你复活了");
    const auto shooter = Shooter();
    if (shooter) {
        if (const auto movement = shooter->GetCameraMovement()) movement->SetEnabled(true);
    }
    _curHp = _hp;
    // Clearing the flag lets OnFrame hold the rig on its spawn point again and lets the next fatal
    // hit count.
    dead = false;
    if (shooter) {
        shooter->SetShowWeapon(true);
        shooter->ResetAmmo();
    }
    if (const auto hud = Hud()) hud->UpdateUserHp(_curHp, _hp);
}

void PVPPlayer::DeadTest() {
    const auto& fighters = PVPLevelController::Instance()->Fighters();
    constexpr size_t kFifth = 4;
    // The fifth fighter has index 4, so a shorter list makes this do nothing.
    if (fighters.size() > kFifth) Dead(fighters[kFifth]);
}
