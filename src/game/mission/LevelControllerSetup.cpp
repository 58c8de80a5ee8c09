/*
 * Prepares a mission: it settles which weapon the player holds, builds the matching kill cam, adds
 * weather and light, and reports the entry. PlayerWeapon is the common source for the weapon, and
 * CreateKillCam picks its rig by it, so a weapon change calls for CheckKillCam to rebuild the rig.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/utils/RandomUtils.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyMission.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/killcam/KillCamList.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/pacing/PushControl.h"
#include "game/sdk/GameEvents.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/bridge/UDataSupportExternal.h"

namespace {

/// Relative to the view, so that people are lit from beside the player.
constexpr engine::Vector3 CharacterLightAngles{0, 45, 0};

engine::Ref<engine::SceneObject> InstantiateResource(const std::string& path) {
    return engine::Instantiate(engine::Resources::Load<engine::SceneObject>(path));
}

}  // namespace

// The daily weapon comes first, then the tutorial one, then the mission's. Without _overrideAlways
// the mission's weapon is a mere fallback: a player with a selected weapon keeps it, and one
// without gets the lent one. The result is null if there is none of these.
engine::Ref<WeaponData> LevelController::PlayerWeapon() {
    if (const engine::Ref<WeaponData> daily = DailyMissionWeapon()) return daily;
    if (const engine::Ref<WeaponData> tutorial = RepetitionMissionWeapon()) return tutorial;

    const engine::Ref<WeaponData> lent = WeaponOverride();
    if (!lent || !_overrideAlways) {
        const engine::Ref<WeaponData> selected = App::User()->SelectedWeapon();
        return selected ? selected : lent;
    }
    // The first one only, and that is the one to reset: by then the mission may name another.
    if (_overrideIsUpgraded && !lent->Owned() && !_upgraded) {
        _upgraded = lent;
        lent->MaximizeUpgrades();
    }
    return lent;
}

engine::Ref<WeaponData> LevelController::DailyMissionWeapon() {
    if (!App::CurrentLevel() || !App::CurrentLevel()->IsDaily()) return nullptr;
    // Kept after the first successful lookup, so the weapon stays the same for the rest of the
    // mission.
    if (!_dailyMissionWeapon) _dailyMissionWeapon = App::GetDailyMission()->CurrentDailyWeapon();
    return _dailyMissionWeapon;
}

engine::Ref<WeaponData> LevelController::RepetitionMissionWeapon() const {
    if (!App::CurrentLevel() || !App::CurrentLevel()->IsRepetition()) return nullptr;
    const engine::Ref<RegionData> region = App::User()->Regions().Selected();
    // Lent for the first repetition mission of region 0, until RecordTutorialsDone sets the flag
    // on a win.
    const bool isTutorial =
        region->Number() == 0 && region->SelectedRepetitionIndex() == 0 && !App::BeTutorialRepetitionMissionWeapon();
    return isTutorial ? App::TutorialRepetitionWeapon() : nullptr;
}

engine::Ref<WeaponData> LevelController::WeaponOverride() const {
    return GetLevelData()->CurrentMissionInfo().WeaponOverride();
}

// Leaves the rig alone while the kill cam runs or after the level has ended, since destroying it
// then would pull it from under the ending.
void LevelController::CheckKillCam() {
    if (_state == LevelState::KillCam || _state == LevelState::Ended) return;
    if (_killCamInstance) engine::Destroy(&_killCamInstance->Object());
    CreateKillCam();
}

void LevelController::CreateKillCam() {
    engine::Ref<engine::SceneObject> rig = _killCam;
    const engine::Ref<WeaponData> weapon = PlayerWeapon();
    // Sniper rifles with kill effects on get a random rig from the shared list or the mission's
    // own, so the chosen list must not be empty. Other cases keep the default _killCam.
    if (weapon && weapon->WeaponCategory() == WeaponCategory::SniperRifle && App::KillEffectEnabled()) {
        const MissionInfo& mission = GetLevelData()->CurrentMissionInfo();
        const auto& rigs = mission.randomKillCam ? App::GetKillCamList()->camList : mission.killCam;
        rig = rigs.at(Utils::RandomIndex(rigs.size()));
    }
    _killCamInstance = engine::Instantiate(rig, &Object())->GetComponent<KillCam>();
    _killCamInstance->Prepare();
    if (App::KillEffectEnabled()) KillList::PrepareDoubles();
}

engine::Ref<engine::SceneObject> LevelController::CurrentCamera() const {
    // Needs a kill cam instance, so CreateKillCam must have run.
    const engine::Ref<engine::SceneObject> killCamera = _killCamInstance->MainCamera();
    return killCamera->IsActiveSelf() ? killCamera.Get() : &_player->GetCameraMovement()->Object();
}

void LevelController::ReportMissionEntry() {
    App::SetIsGameing(true);
    UDataSupportExternal::SetGameLevel(0);
    USDKUtils::ULogSender::SendStartGameLog();
    const auto levelCode = UDataSupport::Instance()->CurrentGameLevel();
    GameEvents::sendGameStart(levelCode);
    if (TestController::Switches().showLog) engine::Log::Error("SendStartGameLog   {}", levelCode);

    ++ADControl::instance()->enterGameTimesBySuccess;
    PushControl& pushes = *PushControl::Instance();
    // -1 means that no count is running and is left alone; otherwise each entry adds one, so 0
    // becomes 1.
    if (pushes.WeaponOfferByLoseLastTime() != -1)
        pushes.SetWeaponOfferByLoseLastTime(pushes.WeaponOfferByLoseLastTime() + 1);
    ++UserAppraiseScoreManager::enterLevelTimeBySettltShowAD;
    ++UserAppraiseScoreManager::DiscountGiftPopByEnterGameTime;
}

void LevelController::AddWeatherAndLight() {
    const LightMapType weather = GetLevelData()->CurrentMissionInfo().LightType();
    if (weather == LightMapType::雨天) InstantiateResource("Effect/Rain");
    // The resource path is built from the enumerator's name, so renaming a LightMapType value also
    // changes which light is loaded. Parenting the light to the camera object makes it turn with
    // the view.
    const engine::Ref<engine::SceneObject> light = InstantiateResource("Light/人物光_" + engine::EnumName(weather));
    light->SetParent(&_player->GetCameraMovement()->Object());
    light->SetLocalEulerAngles(CharacterLightAngles);
}
