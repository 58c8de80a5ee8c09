/*
 * Shows a special operation's intro and starts its mission. ShowLevel stores the mission,
 * activates the hidden object and starts the timer for the button, while OnFrame applies the
 * picture as soon as there is one. StartMission hands the stored mission to App; Dismiss and Hide
 * just deactivate the object.
 */
#include "game/events/special/SpecialMissionScene.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/events/special/SpecialLevelData.h"

REGISTER_TYPE(SpecialMissionScene);

void SpecialMissionScene::Reflect(engine::Type<SpecialMissionScene>& type) {
    using Self = SpecialMissionScene;
    type.Field("_camera", &Self::_camera)
        .Field("_levelPicture", &Self::_levelPicture)
        .Field("_btnStart", &Self::_btnStart)
        .Field("_delayShowStartBtn", &Self::_delayShowStartBtn);
    type.Method("StartMission", &Self::StartMission).Method("Dismiss", &Self::Dismiss).Method("Hide", &Self::Hide);
}

void SpecialMissionScene::OnWake() {
    _instance = this;
    Object().SetActive(false);
}

void SpecialMissionScene::OnDestroy() {
    // If another scene has since become the instance, it stays registered.
    if (_instance == this) _instance = nullptr;
}

void SpecialMissionScene::ShowLevel(engine::Ref<LevelData> level) {
    mission = level.As<SpecialLevelData>();
    // Hidden before the object comes on, so that a button left from an earlier showing does not
    // appear at once.
    _btnStart->SetActive(false);
    Object().SetActive(true);
    StartRoutine(ShowStartButtonLater());
}

engine::Routine SpecialMissionScene::ShowStartButtonLater() {
    // Real time: the menus may have slowed or paused the game's clock.
    AWAIT(engine::RealSeconds(_delayShowStartBtn));
    _btnStart->SetActive(true);
}

void SpecialMissionScene::OnFrame() {
    if (!_levelPicture || !mission) return;
    // The picture's bundle may still be on its way.
    if (const auto picture = mission->Picture()) _levelPicture->OwnMaterial()->SetMainTexture(picture);
}

void SpecialMissionScene::StartMission() {
    App::PlayLevel(mission);
}

void SpecialMissionScene::Dismiss() {
    // The button's state doubles as the lock: Dismiss waits for ShowStartButtonLater, while Hide
    // works at any time.
    if (_btnStart->IsActiveInHierarchy()) Object().SetActive(false);
}

void SpecialMissionScene::Hide() {
    Object().SetActive(false);
}
