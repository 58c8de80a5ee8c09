#include "game/menus/canvas/PanelMissionsMap.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"

namespace Menu {

REGISTER_TYPE(PanelMissionsMap);

void PanelMissionsMap::Reflect(engine::Type<PanelMissionsMap>& type) {
    type.Base<BasePanel>();
    type.Method("OnClickToStartGame", &PanelMissionsMap::OnClickToStartGame);
}

void PanelMissionsMap::OnClickToStartGame() {
    App::PlayLevel(App::User()->Regions()[0]->NormalLevels().Top());
}

}  // namespace Menu
