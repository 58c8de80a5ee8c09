/*
 * Registers two scene components: one switches its object off when enabled without the quick-pass
 * switch, the other only carries a flag.
 */
#include "game/sdk/linker/ShowByTest.h"

#include "engine/scene/Reflect.h"
#include "game/app/TestController.h"

REGISTER_TYPE(ShowByTest);
REGISTER_TYPE(ShowByChannelID);

void ShowByTest::OnEnable() {
    if (!TestController::Switches().beQuickPassLevel) Object().SetActive(false);
}

void ShowByChannelID::Reflect(engine::Type<ShowByChannelID>& type) {
    type.Field("beShowByChannelIDStick", &ShowByChannelID::beShowByChannelIDStick);
}
