#include "game/offers/flow/TutorialPopups.h"

#include "engine/scene/Reflect.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"

namespace Menu {

namespace {

void EquipFirstWeapon(UserSelf::Profile& user) {
    const engine::Ref<WeaponData> first = user.FirstWeapon();
    if (!first->Owned()) first->BuyApply(1);
    if (!user.SelectedWeapon() && user.CanSelectWeapon(first)) user.SetSelectedWeapon(first);
}

}  // namespace

REGISTER_TYPE(TutorialPopups);

void TutorialPopups::Reflect(engine::Type<TutorialPopups>& type) {
    type.Field("_control", &TutorialPopups::_control).Field("_home", &TutorialPopups::_home);
    type.Field("_hubScreen", &TutorialPopups::_hubScreen);
}

void TutorialPopups::OnScreenChanged(engine::Ref<Screen> screen) {
    if (screen != _hubScreen) return;
    UserSelf::Profile& user = *App::User();
    if (TestController::Switches().beCancleGuide && !user.SelectedWeapon()) EquipFirstWeapon(user);
    if (user.TutorialBlockMenuAccess()) return PlayTutorialMission();
    if (!user.SelectedWeapon()) _control->ShowScreen(_control->ArsenalScreen());
}

void TutorialPopups::PlayTutorialMission() {
    _control->GoBack();
    const engine::Ref<LevelData> level = App::User()->Regions()[0]->NormalLevels().Top();
    App::PlayLevel(level);
    if (!level->Region()->IsReadyLevel(level)) _home->SetLoadLevelProgress(true, level);
}

}  // namespace Menu
