#include "game/menus/hub/Hub.h"

#include "engine/scene/Reflect.h"
#include "game/store/packs/PacksStore.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(Hub);

void Hub::Reflect(engine::Type<Hub>& type) {
    type.Base<Window>();
    type.Method("OnClickToStore", &Hub::OnClickToStore);
}

void Hub::OnClickToStore() {
    PacksStore& store = *PanelControl::Instance()->_packStore;
    store.Show();
    store.SelectCategory(PacksStore::Category::Packages);
}

}  // namespace Menu
